#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/wedding/provider-list/WeddingProviderListCellProtocol.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableViewCell.h"

#include <memory>
#include <string>

namespace quil {

// A row of the wedding provider list: name, rating, logo ("wedAvatar" when it cannot be loaded)
// and branch count, each shown as the presenter gives it. Loaded from its layout file as a
// placeholder (skeleton, no touches) until the screen fills it.
class WeddingProviderListCell : public UITableViewCell, public WeddingProviderListCellProtocol {
public:
    static constexpr const char* avatarName = "wedAvatar";

    WeddingProviderListCell();

    std::string className() const override { return "WeddingProviderListCell"; }
    std::string ownerClassName() const override { return "WeddingProviderListCell"; }
    // Makes the class known to layout files (once).
    static void registerWithLoader();

    void awakeFromNib() override;
    // Touches on, then the skeleton away.
    virtual void hideSkeletonView();
    // The favourite button's action: nothing.
    virtual void favAction(const std::shared_ptr<UIView>& sender);

    void providerName(const std::string& with) override;
    void providerRate(const std::string& with) override;
    void branches(const std::string& with) override;
    void logoUrl(const std::string& with) override;

    std::weak_ptr<UILabel> providerNameLbl;
    std::weak_ptr<UILabel> providerRateLbl;
    std::weak_ptr<UIImageView> providerImg;
    std::weak_ptr<UILabel> branchesLbl;
    std::weak_ptr<UIButton> favBtn;
    std::weak_ptr<UIView> favView;
};

}  // namespace quil
