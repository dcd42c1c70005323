/*
 * Registers the cell class with the layout loader by name, and clears selection and highlight when
 * a recycled cell is prepared for reuse.
 */
#include "platform/uikit/UICollectionViewCell.h"

#include "platform/uikit/LayoutLoader.h"

namespace quil_platform {

void UICollectionViewCell::registerWithLoader() {
    LayoutLoader::registerClass<UICollectionViewCell>("UICollectionViewCell");
}

void UICollectionViewCell::prepareForReuse() {
    UICollectionReusableView::prepareForReuse();
    setSelected(false);
    setHighlighted(false);
}

}  // namespace quil_platform
