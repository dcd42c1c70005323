#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/ImageShowing.h"
#include "quil/ui/PlaceholderCell.h"

#include "platform/uikit/UICollectionViewCell.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

#include <memory>
#include <string>

namespace quil {

// A grid tile of a category: picture and name. Loaded from its layout file showing a skeleton and
// taking no touches until the presenter fills it through `CellProtocol` (`setServiceName`,
// `setServiceImage`).
template <typename CellProtocol>
class PictureTile : public UICollectionViewCell, public CellProtocol {
public:
    // The host image shown when a picture cannot be loaded.
    static constexpr const char* fallbackImage = "Logo";

    PictureTile() {
        declareOutlet("image", image_);
        declareOutlet("name", name_);
    }

    void awakeFromNib() override {
        UICollectionViewCell::awakeFromNib();
        showPlaceholder(*this);
    }

    // Touches on, then the skeleton away.
    virtual void hideSkeletonView() { hidePlaceholder(*this); }

    void setServiceName(const std::string& with) override {
        if (auto label = name()) label->setText(with);
    }

    // Loads the asset `with` into the picture, "Logo" when the download fails.
    void setServiceImage(const std::string& with) override { ImageShowing().showImage(with, image(), fallbackImage); }

    std::shared_ptr<UIImageView> image() const { return image_.lock(); }
    std::shared_ptr<UILabel> name() const { return name_.lock(); }

private:
    std::weak_ptr<UIImageView> image_;
    std::weak_ptr<UILabel> name_;
};

}  // namespace quil
