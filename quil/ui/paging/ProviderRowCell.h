#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/ImageShowing.h"
#include "quil/ui/PlaceholderCell.h"

#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableViewCell.h"

#include <memory>
#include <string>
#include <utility>

namespace quil {

// A row of a vertical's provider list: logo, name, rating and branch count, each shown as the
// presenter gives it through `CellProtocol`. Loaded from its layout file as a placeholder
// (skeleton, no touches) until the screen fills it. The vertical's cell says how its branch count
// reads (`branches`).
template <typename CellProtocol>
class ProviderRowCell : public UITableViewCell, public CellProtocol {
public:
    void awakeFromNib() override {
        UITableViewCell::awakeFromNib();
        showPlaceholder(*this);
    }

    // Touches on, then the skeleton away.
    virtual void hideSkeletonView() { hidePlaceholder(*this); }

    void providerName(const std::string& with) override { show(providerNameLbl, with); }
    void providerRate(const std::string& with) override { show(providerRateLbl, with); }
    // Loads the asset at `with` into the logo, the avatar image when that fails.
    void logoUrl(const std::string& with) override {
        if (auto image = providerImg.lock()) ImageShowing().showImage(with, image, avatar_);
    }

    std::weak_ptr<UILabel> providerNameLbl;
    std::weak_ptr<UILabel> providerRateLbl;
    std::weak_ptr<UIImageView> providerImg;
    std::weak_ptr<UILabel> branchesLbl;

protected:
    // `avatar` names the host image shown when a logo cannot be loaded.
    explicit ProviderRowCell(std::string avatar) : avatar_(std::move(avatar)) {
        declareOutlet("providerNameLbl", providerNameLbl);
        declareOutlet("providerRateLbl", providerRateLbl);
        declareOutlet("providerImg", providerImg);
        declareOutlet("branchesLbl", branchesLbl);
    }

    static void show(const std::weak_ptr<UILabel>& label, const std::string& text) {
        if (auto shown = label.lock()) shown->setText(text);
    }

private:
    std::string avatar_;
};

}  // namespace quil
