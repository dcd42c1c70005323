/*
 * Tests helpers from ProviderPageTabs and ProviderPageHeader. It covers where the tab underline
 * sits for a segment in English and in other languages, and how embed puts a tab's controller into
 * one of several weak container slots and hides the others. It also checks that an embedded tab
 * follows its container's later size in both layout directions, that an expired slot embeds
 * nothing, and that skeleton placeholders skip null views.
 */
#include "quil/ui/provider-page/ProviderPageHeader.h"
#include "quil/ui/provider-page/ProviderPageTabs.h"

#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewController.h"
#include "platform/widgets/SkeletonView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quil {
namespace {

TEST(ProviderPageTabs, UnderlineCountsFromTheLeftOnlyInEnglish) {
    struct Case {
        int segment;
        int lastSegment;
        const char* language;
        int place;
    };
    // In "en" the place is the segment itself. Otherwise it is lastSegment minus segment, so
    // segment 2 of 3 in "ar" sits at 1, and "fr" mirrors too: 1 of 1 gives 0.
    const Case cases[] = {{0, 3, "en", 0}, {2, 3, "en", 2}, {0, 3, "ar", 3}, {2, 3, "ar", 1}, {3, 3, "ar", 0},
                          {0, 2, "ar", 2}, {1, 2, "ar", 1}, {1, 1, "fr", 0}, {0, 0, "ar", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ProviderPageTabs::underlinePlace(c.segment, c.lastSegment, c.language), c.place)
            << c.segment << " of " << c.lastSegment << " in " << c.language;
}

class ProviderPageEmbedding : public ::testing::Test {
protected:
    // Two containers below a 200-point header, 400 and 300 points high; the weak slots point at
    // them while the fixture's shared pointers keep them alive.
    ProviderPageEmbedding() {
        page->view()->setFrame(CGRect(0, 0, 375, 600));
        first->setFrame(CGRect(0, 200, 375, 400));
        second->setFrame(CGRect(0, 200, 375, 300));
        page->view()->addSubview(first);
        page->view()->addSubview(second);
        firstSlot = first;
        secondSlot = second;
    }

    std::shared_ptr<UIViewController> page = std::make_shared<UIViewController>();
    std::shared_ptr<UIView> first = std::make_shared<UIView>();
    std::shared_ptr<UIView> second = std::make_shared<UIView>();
    std::weak_ptr<UIView> firstSlot;
    std::weak_ptr<UIView> secondSlot;
};

TEST_F(ProviderPageEmbedding, ShowsOneContainerAndLaysEachNewTabOverTheEarlierOnes) {
    auto older = std::make_shared<UIViewController>();
    auto newer = std::make_shared<UIViewController>();
    // Embedding into the second slot hides the first slot and sizes the tab's view to that
    // container's bounds, 375 by 300 at the origin.
    ProviderPageTabs::embed(*page, older, {&firstSlot, &secondSlot}, secondSlot);
    EXPECT_TRUE(first->isHidden());
    EXPECT_FALSE(second->isHidden());
    EXPECT_EQ(older->view()->frame(), CGRect(0, 0, 375, 300));

    ProviderPageTabs::embed(*page, newer, {&firstSlot, &secondSlot}, firstSlot);
    EXPECT_FALSE(first->isHidden());
    EXPECT_TRUE(second->isHidden());
    // The newer tab's view is placed inside the first container itself.
    EXPECT_EQ(newer->view()->superview().get(), first.get());
    EXPECT_EQ(newer->view()->frame(), CGRect(0, 0, 375, 400));
    // Earlier tabs stay children of the page.
    ASSERT_EQ(page->children().size(), 2u);
    EXPECT_EQ(page->children()[0], older);
    EXPECT_EQ(page->children()[1], newer);
}

TEST_F(ProviderPageEmbedding, AnEmbeddedTabFollowsItsContainersSizeInBothDirections) {
    struct Case {
        const char* direction;
        bool mirrored;  // the tab's row as a right-to-left layout file places it
        CGRect rowBefore;
        CGRect rowAfter;
    };
    // The mirrored row starts at 375 - 16 - 100 = 259. After widening to 414 it keeps its 16-point
    // gap from the right edge: 414 - 16 - 100 = 298. The left-to-right row stays at x 16.
    const Case cases[] = {{"left to right", false, CGRect(16, 0, 100, 44), CGRect(16, 0, 100, 44)},
                          {"right to left", true, CGRect(259, 0, 100, 44), CGRect(298, 0, 100, 44)}};
    for (const auto& c : cases) {
        auto tab = std::make_shared<UIViewController>();
        tab->view()->setFrame(CGRect(0, 0, 375, 812));
        auto row = std::make_shared<UIView>(CGRect(16, 0, 100, 44));
        if (c.mirrored) row->setMirroredFrame(row->frame(), 375);
        tab->view()->addSubview(row);
        // Resetting the container on each pass undoes the resize from the pass before.
        first->setFrame(CGRect(0, 200, 375, 400));
        ProviderPageTabs::embed(*page, tab, {&firstSlot, &secondSlot}, firstSlot);
        EXPECT_EQ(row->frame(), c.rowBefore) << c.direction;

        first->setFrame(CGRect(0, 150, 414, 450));  // a larger screen, or the header shrinks
        EXPECT_EQ(tab->view()->frame(), CGRect(0, 0, 414, 450)) << c.direction;
        EXPECT_EQ(row->frame(), c.rowAfter) << c.direction << ": the row keeps its leading distance";
    }
}

TEST_F(ProviderPageEmbedding, AGoneContainerEmbedsNothing) {
    // The shared pointer dies at the end of the block and leaves the weak slot expired.
    std::weak_ptr<UIView> gone;
    {
        auto view = std::make_shared<UIView>();
        gone = view;
    }
    auto tab = std::make_shared<UIViewController>();
    ProviderPageTabs::embed(*page, tab, {&firstSlot, &secondSlot, &gone}, gone);
    EXPECT_TRUE(first->isHidden());
    EXPECT_TRUE(second->isHidden());
    EXPECT_TRUE(page->children().empty());
    // embed does not even load the tab's view when the chosen slot is gone.
    EXPECT_FALSE(tab->isViewLoaded());
}

TEST(ProviderPageHeader, PlaceholdersSkipViewsThatAreGone) {
    auto logo = std::make_shared<UIView>();
    auto name = std::make_shared<UIView>();
    // The null entry between the views is passed over, and the view after it still gets its
    // placeholder.
    ProviderPageHeader::showSkeleton({logo, nullptr, name});
    EXPECT_TRUE(isSkeletonActive(*logo));
    EXPECT_TRUE(isSkeletonActive(*name));
    // Only the views listed are changed, so the logo keeps its placeholder.
    ProviderPageHeader::hideSkeleton({nullptr, name});
    EXPECT_TRUE(isSkeletonActive(*logo));
    EXPECT_FALSE(isSkeletonActive(*name));
}

}  // namespace
}  // namespace quil
