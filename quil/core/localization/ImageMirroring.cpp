/*
 * Walks a view tree one list at a time. Every view of a list is checked for mirroring before any
 * of them descends, and then each view's children are walked recursively.
 */
#include "quil/core/localization/ImageMirroring.h"

#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "quil/core/PlatformNames.h"

namespace quil {

namespace {

void mirrorIfMarked(UIView& view) {
    auto* imageView = dynamic_cast<UIImageView*>(&view);
    // Only image views with a negative tag are touched; a tag of 0 or more opts the view out.
    if (imageView == nullptr || imageView->tag() >= 0) return;
    const auto& image = imageView->image();
    // An image with no bitmap behind it is skipped, so only bitmap-backed images get the mirrored
    // orientation.
    if (!image || !image->cgImage()) return;
    imageView->setImage(image->withOrientation(UIImageOrientation::upMirrored));
}

}  // namespace

void loopThroughSubViewAndFlipTheImageIfItsAUIImageView(const std::vector<std::shared_ptr<UIView>>& subviews) {
    for (const auto& view : subviews) {
        if (view) mirrorIfMarked(*view);
    }
    for (const auto& view : subviews) {
        if (!view) continue;
        const auto children = view->subviews();  // a copy: the walk must not see the list change
        loopThroughSubViewAndFlipTheImageIfItsAUIImageView(children);
    }
}

}  // namespace quil
