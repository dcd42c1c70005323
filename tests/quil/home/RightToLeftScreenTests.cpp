// In Arabic the screens are mirrored, not only right-aligned: the catalogue fills its grid from
// the right, a home row has its icon on the right, and the back item sits on the right.
#include "HomeTestFixture.h"

#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/L102Localizer.h"
#include "quil/home/home/HomeVC.h"
#include "quil/home/home/ProfileTableViewCell.h"
#include "quil/home/services/ServicesVC.h"

#include "platform/runtime/Runtime.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UITableView.h"

namespace quil {
namespace {

// The screens are shown with the app language switched to Arabic, and the runtime state that this
// switch changes is put back after each test.
class RightToLeftScreenTest : public HomeTestFixture {
protected:
    void SetUp() override {
        // The host and sandbox come up first; the language is switched only afterwards, so the
        // screens shown later are built mirrored.
        HomeTestFixture::SetUp();
        L102Language::setAppleLAnguageTo("ar");
        L102Localizer::DoTheMagic();
    }
    void TearDown() override {
        // The snapshot is restored before the base teardown so the next test starts with the
        // original language.
        Runtime::shared().restore(savedRuntime_);
        HomeTestFixture::TearDown();
    }

    // Converts the view's own bounds with `convertToAncestor`, so frames from different rows and
    // views can be compared.
    static CGRect inWindow(const UIView& view) { return view.convertToAncestor(view.bounds()); }

    // Member initializers run before SetUp, so the snapshot holds the runtime as it was before the
    // language switch.
    Runtime::Snapshot savedRuntime_ = Runtime::shared().snapshot();
};

TEST_F(RightToLeftScreenTest, TheCatalogueGridStartsAtTheTopRight) {
    auto services = std::make_shared<ServicesVC>();
    show(services);
    drain();
    auto grid = services->servicesCollectionView();
    ASSERT_TRUE(grid && grid->numberOfItems(0) >= 2);
    const auto first = grid->cellForItem(IndexPath::forItem(0));
    const auto second = grid->cellForItem(IndexPath::forItem(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->frame().minY(), second->frame().minY());
    // Mirroring puts item 0 flush with the grid's right edge and item 1 at the left, on the same
    // line.
    EXPECT_EQ(first->frame().maxX(), grid->frame().width()) << "the first category at the right edge";
    EXPECT_EQ(second->frame().minX(), 0);
}

TEST_F(RightToLeftScreenTest, AHomeRowHasItsIconOnTheRightAndItsTitleToItsLeft) {
    auto home = std::make_shared<HomeVC>();
    show(home);
    drain();
    auto table = home->homeTableView();
    ASSERT_TRUE(table && !table->visibleCells().empty());
    auto row = std::dynamic_pointer_cast<ProfileTableViewCell>(table->visibleCells().front());
    ASSERT_TRUE(row);
    const CGRect icon = inWindow(*row->cellImg());
    const CGRect title = inWindow(*row->titleLbl());
    // The icon's right edge is 16 points in from the table's right edge, and the title ends before
    // the icon starts.
    EXPECT_EQ(icon.maxX(), table->frame().width() - 16);
    EXPECT_LT(title.maxX(), icon.minX());
}

TEST_F(RightToLeftScreenTest, TheBackItemSitsOnTheRightOfTheNavigationBar) {
    auto navigation = show(std::make_shared<HomeVC>());
    navigation->pushViewController(std::make_shared<ServicesVC>(), false);
    window->layoutIfNeeded();
    const auto frames = navigation->navigationBarItemFrames();
    ASSERT_TRUE(frames.leading);
    // A leading item past the middle of the bar sits on the right half.
    EXPECT_GT(frames.leading->minX(), navigation->navigationBar()->frame().width() / 2);
}

}  // namespace
}  // namespace quil
