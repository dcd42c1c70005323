#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/home/categories/CategoriesCellProtocol.h"
#include "quil/ui/PictureTile.h"

#include <string>

namespace quil {

struct Categories;

// A medical category tile (PictureTile) whose content stays within its bounds and whose height
// follows its content.
class CategoryCell : public PictureTile<CategoriesCellProtocol> {
public:
    std::string className() const override { return "CategoryCell"; }

    // Makes the class known to layout files (once).
    static void registerWithLoader();

    void awakeFromNib() override;
    // Fills the tile from a whole record (the presenter uses the two setters instead).
    virtual void configureCell(const Categories& catObj);

    // The proposed frame with the height of the laid-out content, rounded up to a whole point.
    UICollectionViewLayoutAttributes preferredLayoutAttributesFitting(
        const UICollectionViewLayoutAttributes& layoutAttributes) override;
};

}  // namespace quil
