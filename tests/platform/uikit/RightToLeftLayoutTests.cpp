// A right-to-left interface mirrors what layout files and flow layouts place, and the navigation
// bar; frames set in code stay where they are put.
#include "RecordingViewController.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/NibOwner.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewFlowLayout.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace quil_platform;

namespace {

// The layout direction belongs to the shared UIApplication and lasts for the whole process. Each
// test sets right-to-left first and restores left-to-right afterwards, so later tests are not
// affected.
class RightToLeftTest : public testing::Test {
protected:
    void SetUp() override { direct(UIUserInterfaceLayoutDirection::rightToLeft); }
    void TearDown() override { direct(UIUserInterfaceLayoutDirection::leftToRight); }
    // Tests also call this in the middle of a test to compare both directions on the same code.
    static void direct(UIUserInterfaceLayoutDirection direction) {
        UIApplication::shared().setSystemLayoutDirection(direction);
    }
};

// A 375-wide row: an icon with a 10-wide child, a title, a full-width divider and an arrow marked
// "fixed".
constexpr const char* rowLayout = R"({"root": {"class": "UIView", "frame": [0, 0, 375, 70], "subviews": [
    {"class": "UIView", "frame": [16, 15, 40, 40], "subviews": [
        {"class": "UIView", "frame": [0, 0, 10, 40]}]},
    {"class": "UIView", "frame": [72, 20, 255, 30]},
    {"class": "UIView", "frame": [0, 0, 375, 1]},
    {"class": "UIView", "frame": [339, 27, 16, 16], "fixed": true}]}})";

TEST_F(RightToLeftTest, LayoutFileFramesCountFromTheLeadingEdgeOfTheirSuperview) {
    const struct {
        UIUserInterfaceLayoutDirection direction;
        std::vector<CGRect> frames;  // the four subviews of the root, then the icon's own subview
    } cases[] = {
        {UIUserInterfaceLayoutDirection::leftToRight,
         {CGRect(16, 15, 40, 40), CGRect(72, 20, 255, 30), CGRect(0, 0, 375, 1), CGRect(339, 27, 16, 16),
          CGRect(0, 0, 10, 40)}},
        {UIUserInterfaceLayoutDirection::rightToLeft,
         {CGRect(319, 15, 40, 40), CGRect(48, 20, 255, 30), CGRect(0, 0, 375, 1), CGRect(339, 27, 16, 16),
          CGRect(30, 0, 10, 40)}},
    };
    for (const auto& c : cases) {
        direct(c.direction);
        const auto root = LayoutLoader::loadFromText(rowLayout, "Row", nullptr);
        EXPECT_EQ(root->frame(), CGRect(0, 0, 375, 70)) << "the root has no superview to mirror in";
        const auto& subviews = root->subviews();
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(subviews[i]->frame(), c.frames[i]) << i;
        EXPECT_EQ(subviews[0]->subviews()[0]->frame(), c.frames[4]);
    }
}

TEST_F(RightToLeftTest, MirroredFramesKeepTheirLeadingDistanceUntilCodeSetsThem) {
    const auto root = LayoutLoader::loadFromText(rowLayout, "Row", nullptr);
    const auto icon = root->subviews()[0];
    const auto fixedArrow = root->subviews()[3];
    // When the row widens to 414, the icon keeps its distance of 16 from the right edge: 414 - 16
    // - 40 = 358. The fixed arrow stays where it was.
    root->setFrame(CGRect(0, 0, 414, 70));  // a wider table sizes its row
    EXPECT_EQ(icon->frame(), CGRect(358, 15, 40, 40)) << "16 points from the right edge, as before";
    EXPECT_EQ(fixedArrow->frame(), CGRect(339, 27, 16, 16));

    icon->setFrame(CGRect(5, 15, 40, 40));  // code places it: absolute from now on
    root->setFrame(CGRect(0, 0, 320, 70));
    // After a frame set from code, later resizes no longer mirror the icon.
    EXPECT_EQ(icon->frame(), CGRect(5, 15, 40, 40));
}

TEST_F(RightToLeftTest, AFlexibleViewFollowsItsSuperviewAndItsMirroredSubviewsKeepTheirLeadingDistance) {
    using enum UIViewAutoresizing;
    auto container = std::make_shared<UIView>(CGRect(0, 200, 375, 400));
    const auto tab = LayoutLoader::loadFromText(rowLayout, "Row", nullptr);  // the way a tab is embedded
    tab->setFrame(container->bounds());
    tab->setAutoresizingMask(flexibleWidth | flexibleHeight);
    container->addSubview(tab);
    const auto icon = tab->subviews()[0];
    const auto title = tab->subviews()[1];
    title->setAutoresizingMask(flexibleWidth);
    icon->setAutoresizingMask(flexibleLeftMargin);  // in a mirrored frame: the margin at the right

    // The container grows by 39 in width and 100 in height. The flexible tab takes all of it: 414
    // x 500.
    container->setFrame(CGRect(0, 200, 414, 500));
    EXPECT_EQ(tab->frame(), CGRect(0, 0, 414, 500));
    // title keeps both margins and takes the 39 points in width: 255 + 39 = 294 at x 48, which
    // leaves 414 - 48 - 294 = 72 on the right.
    EXPECT_EQ(title->frame(), CGRect(48, 20, 294, 30)) << "48 from the left, 72 from the right, as before";
    // The icon stays at 319, so its gap to the right edge grows from 16 to 414 - 359 = 55.
    EXPECT_EQ(icon->frame(), CGRect(319, 15, 40, 40)) << "the leading margin takes the change: pinned to the left";
}

// Ten 100 x 50 items in a 375-wide grid: three to a line.
struct GridCase {
    // The direction the test sets before building the grid.
    UIUserInterfaceLayoutDirection direction;
    CGFloat firstX;
    CGFloat secondX;
    // The tenth item is at 137.5 in both directions, which is (375 - 100) / 2.
    CGFloat lastLineX;  // the tenth item, alone in its line
};

TEST_F(RightToLeftTest, AFlowLayoutFillsItsLinesFromTheRight) {
    for (const auto& c : {GridCase{UIUserInterfaceLayoutDirection::leftToRight, 10, 137.5, 137.5},
                          GridCase{UIUserInterfaceLayoutDirection::rightToLeft, 265, 137.5, 137.5}}) {
        direct(c.direction);
        auto layout = std::make_shared<UICollectionViewFlowLayout>();
        layout->setItemSize(CGSize{100, 50});
        layout->setSectionInset(UIEdgeInsets{0, 10, 0, 10});
        auto grid = std::make_shared<UICollectionView>(CGRect(0, 0, 375, 600), layout);
        class Ten : public UICollectionViewDataSource {
            int numberOfItemsInSection(UICollectionView&, int) override { return 10; }
            std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView&, const IndexPath&) override {
                return std::make_shared<UICollectionViewCell>();
            }
        };
        auto items = std::make_shared<Ten>();
        grid->setDataSource(items);
        // Reads the layout's attributes each time it is called, so a later call sees any new
        // layout pass.
        auto x = [&](int item) { return layout->layoutAttributesForItem(IndexPath::forItem(item))->frame.minX(); };
        EXPECT_EQ(x(0), c.firstX);
        EXPECT_EQ(x(1), c.secondX);
        EXPECT_EQ(x(9), c.lastLineX);
        // Flips the direction without rebuilding the grid. The first item must then move to the
        // other direction's x.
        direct(c.direction == UIUserInterfaceLayoutDirection::rightToLeft ? UIUserInterfaceLayoutDirection::leftToRight
                                                                         : UIUserInterfaceLayoutDirection::rightToLeft);
        EXPECT_EQ(x(0), c.direction == UIUserInterfaceLayoutDirection::rightToLeft ? 10 : 265)
            << "a change of direction lays the grid out again";
    }
}

// A horizontal strip starts at the right edge and scrolls towards the left: the item at the start
// of the viewport shows at its right edge, while offsets keep counting from the first item.
TEST_F(RightToLeftTest, AHorizontalStripStartsOnTheRightAndScrollsLeftwards) {
    // Expected cell x positions, in content coordinates, before and after scrolling by 180.
    struct StripCase {
        UIUserInterfaceLayoutDirection direction;
        CGFloat firstX, secondX, secondXScrolled;
    };
    for (const auto& c : {StripCase{UIUserInterfaceLayoutDirection::leftToRight, 0, 180, 180},
                          StripCase{UIUserInterfaceLayoutDirection::rightToLeft, 205, 25, 385}}) {
        direct(c.direction);
        auto layout = std::make_shared<UICollectionViewFlowLayout>();
        layout->setScrollDirection(UICollectionViewScrollDirection::horizontal);
        layout->setItemSize(CGSize{170, 100});
        layout->setMinimumLineSpacing(10);
        auto strip = std::make_shared<UICollectionView>(CGRect(0, 0, 375, 100), layout);
        class Five : public UICollectionViewDataSource {
            int numberOfItemsInSection(UICollectionView&, int) override { return 5; }
            std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView&, const IndexPath&) override {
                return std::make_shared<UICollectionViewCell>();
            }
        };
        auto items = std::make_shared<Five>();
        strip->setDataSource(items);
        strip->layoutIfNeeded();
        auto x = [&](int item) { return strip->cellForItem(IndexPath::forItem(item))->frame().minX(); };
        EXPECT_EQ(x(0), c.firstX);
        EXPECT_EQ(x(1), c.secondX);
        // Mirroring only changes where cells are placed. The layout's own frames are the same in
        // both directions.
        EXPECT_EQ(layout->layoutAttributesForItem(IndexPath::forItem(1))->frame.minX(), 180) << "layout frames stay";

        strip->setContentOffset(CGPoint{180, 0});
        strip->layoutIfNeeded();
        EXPECT_EQ(x(1), c.secondXScrolled) << "the second item now starts the viewport";
        // Item 0 covers 0 to 170, which lies before the viewport that now starts at 180, so it has
        // no cell.
        EXPECT_EQ(strip->cellForItem(IndexPath::forItem(0)), nullptr);
    }
}

TEST_F(RightToLeftTest, TheNavigationBarPutsTheBackItemOnTheRight) {
    auto log = std::make_shared<RecordingViewController::Log>();
    auto navigation = UINavigationController::make(RecordingViewController::make("first", log));
    auto second = RecordingViewController::make("second", log);
    navigation->pushViewController(second, false);
    second->navigationItem()->setRightBarButtonItem(
        std::make_shared<UIBarButtonItem>(std::optional<std::string>("Done"), UIBarButtonItemStyle::plain, nullptr, ""));
    const CGFloat width = navigation->navigationBar()->frame().width();

    // second sits above first, so there is something to go back to.
    ASSERT_TRUE(navigation->showsBackItem());
    auto frames = navigation->navigationBarItemFrames();
    ASSERT_TRUE(frames.leading && frames.trailing);
    // Right to left, the leading (back) item ends one margin before the right edge, and the
    // trailing "Done" item starts one margin from the left.
    EXPECT_EQ(frames.leading->maxX(), width - UINavigationBar::margin) << "back on the right";
    EXPECT_EQ(frames.trailing->minX(), UINavigationBar::margin);

    direct(UIUserInterfaceLayoutDirection::leftToRight);
    // The frames are worked out at each call, so a change of direction shows without reloading the
    // bar.
    frames = navigation->navigationBarItemFrames();
    EXPECT_EQ(frames.leading->minX(), UINavigationBar::margin) << "back on the left";
    EXPECT_EQ(frames.trailing->maxX(), width - UINavigationBar::margin);

    navigation->popViewController(false);
    EXPECT_FALSE(navigation->showsBackItem()) << "nothing to go back to";
    EXPECT_FALSE(navigation->navigationBarItemFrames().leading);
}

// declareOutlet ties the name "icon" to the weak_ptr the loader fills in. sharedOwner hands the
// loader a shared_ptr to this owner. shared_from_this requires the owner to already be held by a
// shared_ptr, which the test does.
class OutletOwner : public NibOwner, public std::enable_shared_from_this<OutletOwner> {
public:
    OutletOwner() { declareOutlet("icon", icon); }
    std::string ownerClassName() const override { return "OutletOwner"; }
    std::shared_ptr<NibOwner> sharedOwner() override { return shared_from_this(); }
    std::weak_ptr<UIView> icon;
};

TEST(LayoutLoaderOutletNames, AViewKnowsTheOutletItWasBoundTo) {
    auto owner = std::make_shared<OutletOwner>();
    const auto root = LayoutLoader::loadFromText(
        R"({"root": {"class": "UIView", "subviews": [{"class": "UIView", "outlet": "icon"}, {"class": "UIView"}]}})",
        "Outlets", owner);
    // Only a view loaded with an "outlet" key has a name. An unbound sibling and the root both
    // give nullopt.
    EXPECT_EQ(LayoutLoader::outletName(*root->subviews()[0]), "icon");
    EXPECT_EQ(LayoutLoader::outletName(*root->subviews()[1]), std::nullopt);
    EXPECT_EQ(LayoutLoader::outletName(*root), std::nullopt);
}

}  // namespace
