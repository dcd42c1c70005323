/*
 * Runs five screens through construction and one push and pop on the fixture's navigation
 * controller, then pushes and pops each 200 times to check that none outlives its place on the
 * stack. Both tests walk the same ScreenCase table from screens(), where each row pairs a factory
 * built by maker with the nib name, presentation style and starting cell identifier the screen
 * must have. The fixture supplies nav, frameworkBundle, ScreenTracker, RunLoop and
 * expectReleasedAndRepliesDropped.
 */
#include "quil/car/home/CarCategoryVC.h"
#include "quil/finishing/home/FinishingCategoryVC.h"
#include "quil/instalments/cart/CartListVC.h"
#include "quil/medical/providers/AllMedicalProviderTabVC.h"
#include "quil/wedding/home/WeddingCategoryVC.h"

#include "resources/FrameworkBundle.h"

#include "ScreenFixture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

// One row per screen; name doubles as the expected nib name, since the first test compares
// nibName() with it.
struct ScreenCase {
    const char* name;
    // Returns a new instance on every call, so the lifetime test gets 200 distinct objects per
    // screen.
    std::function<std::shared_ptr<UIViewController>()> make;
    UIModalPresentationStyle style;
    // The cell identifier the screen starts with.
    std::function<std::string(UIViewController&)> cellIdentifier;
    std::string expectedCellIdentifier;
};

// Builds each screen with its default constructor, which is what the first test's name asserts: no
// screen needs arguments to be made.
template <typename VC>
std::function<std::shared_ptr<UIViewController>()> maker() {
    return [] { return std::make_shared<VC>(); };
}

// Built once on first use and shared by both tests; each cellIdentifier lambda static_casts to the
// type its own row's maker builds, so a row must keep the two in step.
const std::vector<ScreenCase>& screens() {
    static const std::vector<ScreenCase> cases = {
        {"CarCategoryVC", maker<CarCategoryVC>(), UIModalPresentationStyle::fullScreen,
         [](UIViewController& vc) { return static_cast<CarCategoryVC&>(vc).collectionCellRef; },
         "CarCategoryCollectionCell"},
        {"WeddingCategoryVC", maker<WeddingCategoryVC>(), UIModalPresentationStyle::fullScreen,
         [](UIViewController& vc) { return static_cast<WeddingCategoryVC&>(vc).collectionCellRef; },
         "WeddingCategoryCollectionCell"},
        {"FinishingCategoryVC", maker<FinishingCategoryVC>(), UIModalPresentationStyle::fullScreen,
         [](UIViewController& vc) { return static_cast<FinishingCategoryVC&>(vc).collectionCellRef; },
         "FinishingCollectionCell"},
        {"AllMedicalProviderTabVC", maker<AllMedicalProviderTabVC>(), UIModalPresentationStyle::automatic,
         [](UIViewController& vc) { return static_cast<AllMedicalProviderTabVC&>(vc).cellID; }, "AllMedicalCellID"},
        {"CartListVC", maker<CartListVC>(), UIModalPresentationStyle::fullScreen,
         [](UIViewController& vc) { return static_cast<CartListVC&>(vc).cellRef; }, "CartTableViewCell"},
    };
    return cases;
}

using VerticalScreenLifetimeTests = ScreenFixture;

TEST_F(VerticalScreenLifetimeTests, EachScreenIsMadeWithoutArgumentsAndLoadsItsOwnLayout) {
    for (const auto& screen : screens()) {
        SCOPED_TRACE(screen.name);
        auto vc = screen.make();
        EXPECT_EQ(vc->nibName(), screen.name);
        EXPECT_EQ(vc->nibBundle(), frameworkBundle());
        EXPECT_EQ(vc->modalPresentationStyle(), screen.style);
        EXPECT_EQ(screen.cellIdentifier(*vc), screen.expectedCellIdentifier);
        // The view must not exist before the push; the push is what loads it, which the next check
        // confirms.
        EXPECT_FALSE(vc->isViewLoaded());
        nav->pushViewController(vc, true);
        EXPECT_TRUE(vc->isViewLoaded());
        EXPECT_EQ(nav->topViewController(), vc);
        // Popping after each screen restores the stack, so every screen is checked from the same
        // starting point.
        nav->popViewController(true);
    }
    // These defaults are checked outside the loop because the members are not shared by all five
    // screens.
    auto medical = std::make_shared<AllMedicalProviderTabVC>();
    EXPECT_EQ(medical->cellName, "AllMedicalCell");
    EXPECT_EQ(medical->currentPage, 1);
    EXPECT_EQ(medical->presenter, nullptr);
    EXPECT_EQ(std::make_shared<CarCategoryVC>()->presenter, nullptr);
    EXPECT_EQ(std::make_shared<CartListVC>()->presenter, nullptr);
}

TEST_F(VerticalScreenLifetimeTests, NothingOutlivesItsPlaceOnTheNavigationStack) {
    constexpr int rounds = 200;
    for (const auto& screen : screens()) {
        SCOPED_TRACE(screen.name);
        ScreenTracker seen;
        for (int round = 0; round < rounds; ++round) {
            auto vc = screen.make();
            nav->pushViewController(vc, true);
            // Tracking happens after the push; resetting vc then drops the test's own reference,
            // so the pop is what should end the screen's life.
            seen.track(vc);
            vc.reset();
            nav->popViewController(true);
            // Turns the main run loop at rounds 0, 50, 100 and 150, so queued work runs while
            // later screens are still being made.
            if (round % 50 == 0) RunLoop::main().runOnce();
        }
        // One check per screen after all 200 rounds; a fatal failure stops the test so later
        // screens are not judged against a broken state.
        expectReleasedAndRepliesDropped(seen);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace quil
