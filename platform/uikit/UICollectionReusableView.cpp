/*
 * Gives reusable collection views a default 50 by 50 frame, registers the class with the layout
 * loader, acts as the view's own layout-file owner and reads a reuse identifier from layout files.
 */
#include "platform/uikit/UICollectionReusableView.h"

#include "platform/uikit/LayoutLoader.h"

namespace quil_platform {

UICollectionReusableView::UICollectionReusableView() : UICollectionReusableView(CGRect(0, 0, 50, 50)) {}

UICollectionReusableView::UICollectionReusableView(CGRect frame) : UIView(frame) {}

void UICollectionReusableView::registerWithLoader() {
    LayoutLoader::registerClass<UICollectionReusableView>("UICollectionReusableView");
}

std::shared_ptr<NibOwner> UICollectionReusableView::sharedOwner() {
    // Casting through this class and then to the NibOwner base makes the owner share ownership
    // with the view itself.
    return std::static_pointer_cast<UICollectionReusableView>(shared_from_this());
}

UICollectionViewLayoutAttributes UICollectionReusableView::preferredLayoutAttributesFitting(
    const UICollectionViewLayoutAttributes& layoutAttributes) {
    return layoutAttributes;
}

bool UICollectionReusableView::setValueForKey(const std::string& key, const LayoutValue& value) {
    if (key == "reuseIdentifier") {
        // A value that is not a string sets an empty identifier.
        reuseIdentifier_ = value.asString().value_or("");
        return true;
    }
    return UIView::setValueForKey(key, value);
}

}  // namespace quil_platform
