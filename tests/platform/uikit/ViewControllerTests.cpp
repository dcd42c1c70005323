/*
 * Tests view controllers: lazy view loading from in-memory layout files, parent and child links,
 * lookup of the nearest navigation controller, and presentation and dismissal.
 * RecordingViewController appends "name.callback" entries to a shared Log, so tests can compare
 * the interleaving of lifecycle callbacks between controllers. screenBundle provides two layouts.
 * ScreenVC loads a 320 by 480 view holding a label outlet with tag 7. InnerView binds the "view"
 * outlet to a nested view rather than the root. Presentation tests check that the outermost parent
 * presents, that only one presentation is active at a time, and that a dismissed controller is
 * released.
 */
#include "RecordingViewController.h"

#include "platform/foundation/Bundle.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace quil_platform;

namespace {

using Log = RecordingViewController::Log;

std::shared_ptr<Bundle> screenBundle() {
    // The static local builds the bundle once, on the first call, and every test shares it.
    static const auto bundle = Bundle::inMemory("ViewControllerTests", {
        {"layouts/ScreenVC.json", R"({"class": "ScreenVC",
            "root": {"class": "UIView", "frame": [0, 0, 320, 480], "outlet": "view", "subviews": [
                {"class": "UILabel", "outlet": "titleLabel", "attributes": [["tag", 7]]}]}})"},
        {"layouts/InnerView.json", R"({"root": {"class": "UIView", "attributes": [["tag", 1]], "subviews": [
                {"class": "UIView", "outlet": "view", "attributes": [["tag", 2]]}]}})"},
    });
    return bundle;
}

// A screen made from its layout file, as the library's screens are.
class ScreenVC : public UIViewController {
public:
    // The outlet is declared in the constructor, before any view loads, so loading can bind
    // titleLabel by the time viewDidLoad runs.
    ScreenVC() : UIViewController("ScreenVC", screenBundle()) { declareOutlet("titleLabel", titleLabel); }
    std::string ownerClassName() const override { return "ScreenVC"; }
    void viewDidLoad() override {
        UIViewController::viewDidLoad();
        ++viewDidLoadCount;
        labelBoundAtViewDidLoad = titleLabel.lock() != nullptr;
    }

    // The view tree owns the label, so the controller holds it only weakly.
    std::weak_ptr<UILabel> titleLabel;
    int viewDidLoadCount = 0;
    bool labelBoundAtViewDidLoad = false;
};

// The title and presentation style are set before the view loads and must survive loading. view()
// loads only on its first call.
TEST(ViewControllerTest, LoadsItsLayoutOnceOnFirstAccessKeepingEarlierSettings) {
    auto screen = std::make_shared<ScreenVC>();
    screen->setTitle("Start");
    screen->setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
    EXPECT_FALSE(screen->isViewLoaded());
    EXPECT_EQ(screen->viewIfLoaded(), nullptr);

    const auto view = screen->view();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(screen->isViewLoaded());
    EXPECT_EQ(screen->view(), view);
    EXPECT_EQ(screen->viewDidLoadCount, 1);
    EXPECT_TRUE(screen->labelBoundAtViewDidLoad);
    EXPECT_EQ(view->frame(), CGRect(0, 0, 320, 480));
    EXPECT_EQ(view->owningViewController(), screen);
    EXPECT_EQ(screen->titleLabel.lock()->tag(), 7);
    EXPECT_EQ(screen->title(), "Start");
    EXPECT_EQ(screen->navigationItem()->title(), "Start");
    EXPECT_EQ(screen->modalPresentationStyle(), UIModalPresentationStyle::fullScreen);
}

TEST(ViewControllerTest, WithoutLayoutFileHasAPlainViewOfTheScreenSize) {
    auto controller = std::make_shared<UIViewController>();
    EXPECT_EQ(controller->view()->className(), "UIView");
    // A controller without a layout name gets a plain view sized to the main screen.
    EXPECT_EQ(controller->view()->frame(), UIScreen::main().bounds());
    EXPECT_EQ(controller->modalPresentationStyle(), UIModalPresentationStyle::automatic);
}

TEST(ViewControllerTest, TheObjectBoundToTheViewOutletBecomesTheView) {
    auto controller = std::make_shared<UIViewController>("InnerView", screenBundle());
    // InnerView's root has tag 1, but the object bound to the "view" outlet, tag 2, becomes the
    // controller's view.
    EXPECT_EQ(controller->view()->tag(), 2);
}

TEST(ViewControllerTest, TitleFollowsToTheNavigationItem) {
    auto controller = std::make_shared<UIViewController>();
    EXPECT_EQ(controller->navigationItem()->title(), std::nullopt);
    controller->setTitle("Later");
    EXPECT_EQ(controller->navigationItem()->title(), "Later");
    // The same navigation item is returned on every call.
    EXPECT_EQ(controller->navigationItem(), controller->navigationItem());
}

TEST(ViewControllerDeathTest, ArchiveCreationAndUnsharedControllersStop) {
    EXPECT_DEATH(UIViewController::fatalInitCoder(), testing::HasSubstr("init(coder:) has not been implemented"));
    // A controller not owned by a shared_ptr stops the process as soon as its view is requested.
    EXPECT_DEATH(
        {
            UIViewController onStack;
            onStack.view();
        },
        testing::HasSubstr("create them with std::make_shared"));
}

TEST(ViewControllerTest, ChildrenAreHeldByTheParentAndTold) {
    auto log = std::make_shared<Log>();
    auto parent = RecordingViewController::make("page", log);
    auto other = RecordingViewController::make("other", log);
    auto child = RecordingViewController::make("tab", log);
    std::weak_ptr<UIViewController> weakChild = child;

    // addChild logs willMove(parent) itself, but didMove has to be called explicitly.
    parent->addChild(child);
    child->didMove(parent);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_THAT(parent->children(), testing::ElementsAre(child));

    // Moving the child logs didMove(nil) for the old parent, then willMove for the new one.
    other->addChild(child);  // moves it
    EXPECT_EQ(child->parent(), other);
    EXPECT_TRUE(parent->children().empty());

    // removeFromParent logs didMove(nil) itself, but willMove(nil) has to be called explicitly.
    child->willMove(nullptr);
    child->removeFromParent();
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_THAT(*log, testing::ElementsAre("tab.willMove(parent)", "tab.didMove(parent)", "tab.didMove(nil)",
                                           "tab.willMove(parent)", "tab.willMove(nil)", "tab.didMove(nil)"));

    other->addChild(child);
    child.reset();
    EXPECT_FALSE(weakChild.expired());
    // Only the parent still holds the child, so releasing other releases the child too.
    other.reset();
    EXPECT_TRUE(weakChild.expired());
}

TEST(ViewControllerTest, FindsTheNearestNavigationControllerAmongItsParents) {
    auto page = std::make_shared<UIViewController>();
    auto tab = std::make_shared<UIViewController>();
    EXPECT_EQ(tab->navigationController(), nullptr);
    auto navigation = UINavigationController::make(page);
    page->addChild(tab);
    EXPECT_EQ(tab->navigationController(), navigation);
    EXPECT_EQ(page->navigationController(), navigation);
    // The search walks the parents and does not count the controller itself, so the navigation
    // controller finds none.
    EXPECT_EQ(navigation->navigationController(), nullptr);
}

TEST(ViewControllerTest, PresentsAndDismissesWithCallbacksAndReleasesTheDismissed) {
    auto log = std::make_shared<Log>();
    auto presenter = RecordingViewController::make("signIn", log);
    auto code = RecordingViewController::make("code", log);
    std::weak_ptr<UIViewController> weakCode = code;
    code->setModalPresentationStyle(UIModalPresentationStyle::fullScreen);

    presenter->present(code, true, [&] { log->push_back("presented"); });
    EXPECT_EQ(presenter->presentedViewController(), code);
    EXPECT_EQ(code->presentingViewController(), presenter);
    // The presenter keeps code alive after the test's reference is gone.
    code.reset();
    EXPECT_FALSE(weakCode.expired());

    weakCode.lock()->dismiss(true, [&] { log->push_back("dismissed"); });
    // Dismissing releases code. The completion runs after the disappear callbacks.
    EXPECT_TRUE(weakCode.expired());
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
    // The presenter was not on screen, so it neither disappears nor comes back.
    EXPECT_THAT(*log, testing::ElementsAre("code.viewDidLoad", "code.viewWillAppear", "code.viewDidAppear", "presented",
                                           "code.viewWillDisappear", "code.viewDidDisappear", "dismissed"));
}

TEST(ViewControllerTest, FullScreenPresentationHidesAnOnScreenPresenterUntilDismissed) {
    auto log = std::make_shared<Log>();
    auto presenter = RecordingViewController::make("signIn", log);
    auto window = UIWindow::make();
    window->setRootViewController(presenter);
    window->makeKeyAndVisible();
    log->clear();

    auto code = RecordingViewController::make("code", log);
    code->setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
    presenter->present(code, false);
    // The presented view is placed straight into the window and fills the window's bounds.
    EXPECT_EQ(code->view()->superview(), window);
    EXPECT_EQ(code->view()->frame(), window->bounds());
    presenter->dismiss(false);
    EXPECT_EQ(code->view()->superview(), nullptr);
    EXPECT_THAT(*log, testing::ElementsAre("code.viewDidLoad", "signIn.viewWillDisappear", "code.viewWillAppear",
                                           "signIn.viewDidDisappear", "code.viewDidAppear", "code.viewWillDisappear",
                                           "signIn.viewWillAppear", "code.viewDidDisappear", "signIn.viewDidAppear"));

    log->clear();
    auto sheet = RecordingViewController::make("sheet", log);  // automatic: the presenter stays
    presenter->present(sheet, false);
    // With automatic style the presenter stays on screen, so only the sheet's callbacks appear.
    EXPECT_THAT(*log, testing::ElementsAre("sheet.viewDidLoad", "sheet.viewWillAppear", "sheet.viewDidAppear"));
}

TEST(ViewControllerTest, PresentationBelongsToTheOutermostParentAndIsNotStacked) {
    auto page = std::make_shared<UIViewController>();
    auto navigation = UINavigationController::make(page);
    auto first = std::make_shared<UIViewController>();
    auto second = std::make_shared<UIViewController>();
    bool secondCompleted = false;

    page->present(first, true);
    page->present(second, true, [&] { secondCompleted = true; });
    // The presentation is recorded on the navigation controller, the outermost parent, but page
    // still reports first as its presented controller.
    EXPECT_EQ(first->presentingViewController(), navigation);
    EXPECT_EQ(page->presentedViewController(), first);
    EXPECT_EQ(navigation->visibleViewController(), first);
    // While first is shown, the second present is ignored and its completion never runs.
    EXPECT_EQ(second->presentingViewController(), nullptr);
    EXPECT_FALSE(secondCompleted);
    // Both are refused: first cannot present its own presenter, and page is already on the
    // navigation stack.
    first->present(navigation, false);  // its own presenter
    page->present(page, false);         // a controller on the stack
    EXPECT_EQ(first->presentedViewController(), nullptr);
    EXPECT_EQ(page->presentedViewController(), first);

    bool dismissed = false;
    page->dismiss(false, [&] { dismissed = true; });
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_EQ(navigation->visibleViewController(), page);

    dismissed = false;
    // Nothing is presented any more, so the completion is not called.
    page->dismiss(false, [&] { dismissed = true; });  // nothing to dismiss
    EXPECT_FALSE(dismissed);
}

TEST(ViewControllerTest, PresentationStylesHaveThePlatformRawValues) {
    const std::pair<UIModalPresentationStyle, int> cases[] = {
        {UIModalPresentationStyle::fullScreen, 0},     {UIModalPresentationStyle::pageSheet, 1},
        {UIModalPresentationStyle::overFullScreen, 5}, {UIModalPresentationStyle::none, -1},
        {UIModalPresentationStyle::automatic, -2},
    };
    for (const auto& [style, raw] : cases) {
        EXPECT_EQ(rawValue(style), raw);
        EXPECT_EQ(modalPresentationStyleFromRaw(raw), style);
    }
    // A raw value with no matching style gives nullopt.
    EXPECT_EQ(modalPresentationStyleFromRaw(8), std::nullopt);
    EXPECT_EQ(toString(UIModalPresentationStyle::fullScreen), "fullScreen");
}

}  // namespace
