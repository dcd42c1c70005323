#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/home/categories/CategoriesCellProtocol.h"

#include "platform/uikit/UICollectionViewCell.h"

#include <memory>
#include <string>

namespace quil_platform {
class UIImageView;
class UILabel;
}  // namespace quil_platform

namespace quil {

struct Categories;

// A medical category tile: picture and name. Loaded from its layout file showing a skeleton and
// taking no touches until the presenter fills it.
class CategoryCell : public UICollectionViewCell, public CategoriesCellProtocol {
public:
    CategoryCell();

    std::string className() const override { return "CategoryCell"; }

    // Makes the class known to layout files (once).
    static void registerWithLoader();

    void awakeFromNib() override;
    // Touches on, then the skeleton away.
    virtual void hideSkeletonView();
    // Fills the tile from a whole record (the presenter uses the two setters instead).
    virtual void configureCell(const Categories& catObj);

    void setServiceName(const std::string& with) override;
    // Loads the asset `with` into the picture, "Logo" when the download fails.
    void setServiceImage(const std::string& with) override;

    // The proposed frame with the height of the laid-out content, rounded up to a whole point.
    UICollectionViewLayoutAttributes preferredLayoutAttributesFitting(
        const UICollectionViewLayoutAttributes& layoutAttributes) override;

    std::shared_ptr<UIImageView> image() const { return image_.lock(); }
    std::shared_ptr<UILabel> name() const { return name_.lock(); }

private:
    std::weak_ptr<UIImageView> image_;
    std::weak_ptr<UILabel> name_;
};

}  // namespace quil
