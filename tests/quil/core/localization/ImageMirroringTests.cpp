/*
 * Tests the pass that walks a list of views and all their subviews and mirrors the image of each
 * image view with a negative tag. One fixture tree holds marked and unmarked image views at
 * several depths, an image view with no image, one whose image has no bitmap, and one already
 * turned down. Marked views must end up-mirrored with the same bitmap and scale. A second pass
 * must not mirror them back, and the walk must stay inside the views it is handed.
 */
#include "quil/core/localization/ImageMirroring.h"

#include "platform/uikit/CGImage.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UIView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quil {
namespace {

// The library itself never names the bitmap type.
using quil_platform::CGImage;

// A 4 by 2 bitmap at scale 2, so the tests can check that mirroring keeps both the bitmap object
// and the scale.
std::shared_ptr<UIImage> bitmapImage(UIImageOrientation orientation = UIImageOrientation::up) {
    return std::make_shared<UIImage>(std::make_shared<const CGImage>(4, 2), 2, orientation, "arrow");
}

// The tag decides whether the pass touches the view: a negative tag marks it, and zero or a
// positive tag leaves it alone.
std::shared_ptr<UIImageView> imageView(int tag, std::shared_ptr<UIImage> image) {
    auto view = std::make_shared<UIImageView>(std::move(image));
    view->setTag(tag);
    return view;
}

// Marked (negative tag) and unmarked image views, some nested below plain views.
class ImageMirroringTest : public testing::Test {
protected:
    // markedContainer is itself a marked image view holding a marked and an unmarked child. This
    // shows that the walk descends into image views' subviews as well as plain ones.
    void SetUp() override {
        root->addSubview(marked);
        root->addSubview(unmarked);
        root->addSubview(alreadyTurned);
        root->addSubview(withoutImage);
        root->addSubview(withoutBitmap);
        root->addSubview(container);
        container->addSubview(markedContainer);
        markedContainer->addSubview(deepMarked);
        markedContainer->addSubview(deepUnmarked);
    }

    std::shared_ptr<UIView> root = std::make_shared<UIView>();
    std::shared_ptr<UIImageView> marked = imageView(-1, bitmapImage());
    std::shared_ptr<UIImageView> unmarked = imageView(0, bitmapImage());
    // This view starts in down orientation yet must end up-mirrored, so the pass sets a fixed
    // orientation rather than flipping the current one.
    std::shared_ptr<UIImageView> alreadyTurned = imageView(-2, bitmapImage(UIImageOrientation::down));
    // Neither this view nor the next has a bitmap to mirror, and both are expected to come through
    // unchanged.
    std::shared_ptr<UIImageView> withoutImage = imageView(-1, nullptr);
    std::shared_ptr<UIImageView> withoutBitmap =
        imageView(-1, std::make_shared<UIImage>(nullptr, 1, UIImageOrientation::up));
    std::shared_ptr<UIView> container = std::make_shared<UIView>();
    std::shared_ptr<UIImageView> markedContainer = imageView(-7, bitmapImage());
    std::shared_ptr<UIImageView> deepMarked = imageView(-3, bitmapImage());
    std::shared_ptr<UIImageView> deepUnmarked = imageView(4, bitmapImage());
};

TEST_F(ImageMirroringTest, MarkedImagesAtEveryDepthShowTheSameBitmapMirrored) {
    const auto bitmap = marked->image()->cgImage();
    loopThroughSubViewAndFlipTheImageIfItsAUIImageView(root->subviews());

    for (const auto& view : {marked, alreadyTurned, markedContainer, deepMarked}) {
        EXPECT_EQ(view->image()->imageOrientation(), UIImageOrientation::upMirrored) << view->tag();
        EXPECT_EQ(view->image()->scale(), 2);
    }
    // The mirrored image must share the very bitmap object the original image held.
    EXPECT_EQ(marked->image()->cgImage(), bitmap);
    EXPECT_EQ(unmarked->image()->imageOrientation(), UIImageOrientation::up);
    EXPECT_EQ(deepUnmarked->image()->imageOrientation(), UIImageOrientation::up);
    EXPECT_EQ(withoutImage->image(), nullptr);
    EXPECT_EQ(withoutBitmap->image()->imageOrientation(), UIImageOrientation::up);
}

// Mirroring twice must still read up-mirrored, because the pass sets that orientation rather than
// toggling it.
TEST_F(ImageMirroringTest, ASecondPassLeavesTheImagesMirroredOnce) {
    loopThroughSubViewAndFlipTheImageIfItsAUIImageView(root->subviews());
    const auto firstImage = deepMarked->image();
    loopThroughSubViewAndFlipTheImageIfItsAUIImageView(root->subviews());
    EXPECT_EQ(marked->image()->imageOrientation(), UIImageOrientation::upMirrored);
    EXPECT_EQ(deepMarked->image()->imageOrientation(), UIImageOrientation::upMirrored);
    // The bitmap is still the one from the first pass, so the second pass does not stack another
    // copy.
    EXPECT_EQ(deepMarked->image()->cgImage(), firstImage->cgImage());
}

// Passing only container reaches its subtree and leaves root's other children alone. An empty list
// and a null entry must be walked without error, and the unmarked view stays up.
TEST_F(ImageMirroringTest, OnlyTheGivenViewsAndTheirSubviewsAreVisited) {
    loopThroughSubViewAndFlipTheImageIfItsAUIImageView({container});
    EXPECT_EQ(deepMarked->image()->imageOrientation(), UIImageOrientation::upMirrored);
    EXPECT_EQ(marked->image()->imageOrientation(), UIImageOrientation::up);
    loopThroughSubViewAndFlipTheImageIfItsAUIImageView({});
    loopThroughSubViewAndFlipTheImageIfItsAUIImageView({nullptr, unmarked});
    EXPECT_EQ(unmarked->image()->imageOrientation(), UIImageOrientation::up);
}

}  // namespace
}  // namespace quil
