/*
 * Tests the star rating view: how a rating becomes per-star fill fractions under each fill mode,
 * and how a layout file sets the star count and rating through the registered loader.
 */
#include "platform/uikit/LayoutLoader.h"
#include "platform/widgets/CosmosView.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

using namespace quil_platform;

namespace {

TEST(CosmosView, StarsShowTheRatingByFillMode) {
    struct Case {
        double rating;
        StarFillMode mode;
        std::vector<double> fills;
    };
    // With five stars, 3.5 in full mode gives four full stars while 3.4 gives three; ratings below
    // zero or above the count give no stars or all stars, and NaN fills nothing.
    const std::vector<Case> cases = {
        {4, StarFillMode::full, {1, 1, 1, 1, 0}},
        {3.5, StarFillMode::full, {1, 1, 1, 1, 0}},
        {3.4, StarFillMode::full, {1, 1, 1, 0, 0}},
        {3.3, StarFillMode::half, {1, 1, 1, 0.5, 0}},
        {3.25, StarFillMode::precise, {1, 1, 1, 0.25, 0}},
        {-2, StarFillMode::full, {0, 0, 0, 0, 0}},
        {9, StarFillMode::full, {1, 1, 1, 1, 1}},
        {std::numeric_limits<double>::quiet_NaN(), StarFillMode::precise, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rating);
        CosmosView view;
        view.setSettings(CosmosView::Settings{5, c.mode});
        view.setRating(c.rating);
        EXPECT_EQ(view.starFills(), c.fills);
    }
}

TEST(CosmosView, LayoutFilesSetRatingAndStarCount) {
    CosmosView::registerWithLoader();
    auto view = std::dynamic_pointer_cast<CosmosView>(LayoutLoader::loadFromText(
        R"({"class": "X", "root": {"class": "CosmosView", "frame": [0, 0, 100, 20],
            "attributes": [["totalStars", 3], ["rating", 2]]}})",
        "X", nullptr));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->rating(), 2);
    EXPECT_EQ(view->starFills(), (std::vector<double>{1, 1, 0}));
    // A star count of zero is raised to one.
    view->setSettings(CosmosView::Settings{0, StarFillMode::full});
    EXPECT_EQ(view->settings().totalStars, 1);
}

}  // namespace
