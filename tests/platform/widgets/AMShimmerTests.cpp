/*
 * Tests that the shimmer effect is switched on and off per view through static calls. Repeated
 * start or stop leaves a single state. A later start with no options drops the excepted views and
 * the last-view flag set earlier, and starting one view leaves another untouched.
 */
#include "platform/uikit/UIImageView.h"
#include "platform/widgets/AMShimmer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace quil_platform;

namespace {

TEST(AMShimmer, StartAndStopAreIdempotent) {
    UIImageView view;
    // Stopping a view that never shimmered must be harmless and leave it not shimmering.
    AMShimmer::stop(view);
    EXPECT_FALSE(AMShimmer::isShimmering(view));
    AMShimmer::start(view);
    AMShimmer::start(view);
    EXPECT_TRUE(AMShimmer::isShimmering(view));
    AMShimmer::stop(view);
    EXPECT_FALSE(AMShimmer::isShimmering(view));
}

TEST(AMShimmer, StartingAgainReplacesTheOptions) {
    auto view = std::make_shared<UIView>();
    auto badge = std::make_shared<UIView>();
    view->addSubview(badge);
    AMShimmer::start(*view, {badge}, true);
    EXPECT_TRUE(AMShimmer::isExcepted(*view, *badge));
    EXPECT_TRUE(AMShimmer::isToLastView(*view));
    AMShimmer::start(*view);
    EXPECT_FALSE(AMShimmer::isExcepted(*view, *badge));
    EXPECT_FALSE(AMShimmer::isToLastView(*view));
}

TEST(AMShimmer, TheShimmerIsPerView) {
    UIView first;
    UIView second;
    AMShimmer::start(first);
    EXPECT_FALSE(AMShimmer::isShimmering(second));
    AMShimmer::stop(second);
    EXPECT_TRUE(AMShimmer::isShimmering(first));
}

}  // namespace
