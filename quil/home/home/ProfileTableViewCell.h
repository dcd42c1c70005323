#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/home/home/HomeCellProtocol.h"

#include "platform/uikit/UITableViewCell.h"

#include <memory>
#include <string>

namespace quil {

// A home row: title, icon and arrow. Loaded from its layout file showing a skeleton and taking no
// touches until the presenter fills it.
class ProfileTableViewCell : public UITableViewCell, public HomeCellProtocol {
public:
    ProfileTableViewCell();

    std::string className() const override { return "ProfileTableViewCell"; }

    // Makes the class known to layout files (once).
    static void registerWithLoader();

    void awakeFromNib() override;
    // Touches on, then the skeleton away.
    void hideSkeletonView();

    void setServiceName(const std::string& with) override;
    // The named image of the host's main bundle.
    void setServiceImage(const std::string& with) override;

    std::shared_ptr<UILabel> titleLbl() const { return titleLbl_.lock(); }
    std::shared_ptr<UIImageView> cellImg() const { return cellImg_.lock(); }
    std::shared_ptr<UIImageView> arrowIcon() const { return arrowIcon_.lock(); }

private:
    std::weak_ptr<UILabel> titleLbl_;
    std::weak_ptr<UIImageView> cellImg_;
    std::weak_ptr<UIImageView> arrowIcon_;
};

}  // namespace quil
