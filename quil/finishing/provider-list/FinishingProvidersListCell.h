#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/finishing/home/FinishingProvider.h"
#include "quil/finishing/provider-list/FinishingProviderListCellProtocol.h"

#include "platform/uikit/UITableViewCell.h"

#include <memory>
#include <string>

namespace quil {

// A row of the finishing provider list: logo ("finishingAvatar" when it cannot be loaded), name,
// rating, category and price per unit with its pricing type, each shown as the presenter gives
// it. Loaded from its layout file as a placeholder (skeleton, no touches) until the screen fills it.
class FinishingProvidersListCell : public UITableViewCell, public FinishingProviderListCellProtocol {
public:
    static constexpr const char* avatarName = "finishingAvatar";

    FinishingProvidersListCell();

    std::string className() const override { return "FinishingProvidersListCell"; }
    std::string ownerClassName() const override { return "FinishingProvidersListCell"; }
    // Makes the class known to layout files (once).
    static void registerWithLoader();

    void awakeFromNib() override;
    // Touches on, then the skeleton away.
    virtual void hideSkeletonView();

    void providerName(const std::string& with) override;
    void providerRate(const std::string& with) override;
    void providerPrice(const std::string& with) override;
    void categoryName(const std::string& with) override;
    void providerImage(const std::string& with) override;

    // Fills the row from a record, with the same texts as the list's presenter gives.
    virtual void configureFinishingCell(const FinishingProvider& obj);

    std::weak_ptr<UILabel> providerNameLbl;
    std::weak_ptr<UILabel> providerRateLbl;
    std::weak_ptr<UIImageView> providerImg;
    std::weak_ptr<UILabel> priceLbl;
    std::weak_ptr<UILabel> categoryLbl;
};

}  // namespace quil
