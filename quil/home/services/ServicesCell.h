#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/home/services/ServiceCellProtocol.h"

#include "platform/uikit/UICollectionViewCell.h"

#include <memory>
#include <string>

namespace quil_platform {
class UIImageView;
class UILabel;
}  // namespace quil_platform

namespace quil {

struct Services;

// A main category in the grid: picture and name. Loaded from its layout file showing a skeleton
// and taking no touches until the presenter fills it.
class ServicesCell : public UICollectionViewCell, public ServiceCellProtocol {
public:
    ServicesCell();

    std::string className() const override { return "ServicesCell"; }

    // Makes the class known to layout files (once).
    static void registerWithLoader();

    void awakeFromNib() override;
    // Touches on, then the skeleton away.
    virtual void hideSkeletonView();
    // Fills the cell from a whole record (the presenter uses the two setters instead).
    virtual void configureCell(const Services& obj);

    void setServiceName(const std::string& with) override;
    // Loads the asset `with` into the picture, "Logo" when the download fails.
    void setServiceImage(const std::string& with) override;

    std::shared_ptr<UIImageView> image() const { return image_.lock(); }
    std::shared_ptr<UILabel> name() const { return name_.lock(); }

private:
    std::weak_ptr<UIImageView> image_;
    std::weak_ptr<UILabel> name_;
};

}  // namespace quil
