/*
 * Tests ScreenPrinter on a bare navigation stack: child screens stacked in one container, and a
 * collection view whose sections have headers. It also checks that OpenedLinks reports opened
 * URLs. The fixture puts a root screen in a navigation controller inside a key, visible window.
 * texts lays the window out and returns the captured elements' texts in print order.
 */
#include "demo/OpenedLinks.h"
#include "demo/ScreenPrinter.h"

#include "platform/foundation/URLReference.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewFlowLayout.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace quil_platform;

namespace demo {
namespace {

// Returns a label with the given text at the given frame. Tests place labels by frame because
// print order follows position on screen.
std::shared_ptr<UILabel> label(const std::string& text, CGRect frame) {
    auto view = std::make_shared<UILabel>(frame);
    view->setText(text);
    return view;
}

// Two sections of one item each, every section headed by its name.
class HeadedSections : public UICollectionViewDataSource {
public:
    int numberOfSections(UICollectionView&) override { return 2; }
    int numberOfItemsInSection(UICollectionView&, int) override { return 1; }
    // Each dequeued cell gets a label naming its section, so the two items read "item 0" and "item
    // 1".
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collection, const IndexPath& indexPath) override {
        auto cell = collection.dequeueReusableCell("Item", indexPath);
        cell->addSubview(label("item " + std::to_string(indexPath.section), CGRect(0, 0, 100, 20)));
        return cell;
    }
    // Section 0's header reads "First group"; any other section's reads "Second group".
    std::shared_ptr<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView& collection,
                                                                                const std::string& kind,
                                                                                const IndexPath& indexPath) override {
        auto header = collection.dequeueReusableSupplementaryView(kind, "Header", indexPath);
        header->addSubview(label(indexPath.section == 0 ? "First group" : "Second group", CGRect(0, 0, 200, 20)));
        return header;
    }
};

class ProviderPageDemoTest : public ::testing::Test {
protected:
    // The screen is shown through a navigation controller in a key, visible window, as a
    // pushed-from root would be.
    void SetUp() override {
        screen = std::make_shared<UIViewController>();
        navigation = UINavigationController::make(screen);
        window = UIWindow::make();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }

    // The window is laid out first, so frames and cells exist before capture reads them.
    std::vector<std::string> texts() {
        window->layoutIfNeeded();
        std::vector<std::string> result;
        for (const auto& element : ScreenPrinter().capture(*screen, *window, false).elements)
            result.push_back(element.text);
        return result;
    }

    std::shared_ptr<UIViewController> screen;
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<UIWindow> window;
};

// Both tabs fill the same container and are added as children in turn, so the newer tab's view
// lies over the older one's. Only "newer tab" prints, followed by "beside" at y 500.
TEST_F(ProviderPageDemoTest, AChildScreenUnderANewerOneInItsContainerIsNotPrinted) {
    auto container = std::make_shared<UIView>(CGRect(0, 100, 375, 300));
    screen->view()->addSubview(container);
    for (const char* name : {"older tab", "newer tab"}) {
        auto tab = std::make_shared<UIViewController>();
        tab->view()->setFrame(container->bounds());
        tab->view()->addSubview(label(name, CGRect(10, 10, 200, 20)));
        container->addSubview(tab->view());
        screen->addChild(tab);
    }
    // A plain view over a screen's view hides nothing: only a newer screen does.
    screen->view()->addSubview(label("beside", CGRect(10, 500, 100, 20)));
    EXPECT_EQ(texts(), (std::vector<std::string>{"newer tab", "beside"}));
}

// The 375-by-30 header reference size gives every section a header. Each header prints as a label
// before its section's item.
TEST_F(ProviderPageDemoTest, SectionHeadersPrintAsLabelsBeforeTheirItems) {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setHeaderReferenceSize(CGSize{375, 30});
    auto collection = std::make_shared<UICollectionView>(CGRect(0, 0, 375, 600), layout);
    auto source = std::make_shared<HeadedSections>();
    collection->registerClass<UICollectionViewCell>("Item");
    collection->registerSupplementaryClass(UICollectionView::elementKindSectionHeader, "Header",
                                           [] { return std::make_shared<UICollectionReusableView>(); });
    collection->setDataSource(source);
    screen->view()->addSubview(collection);
    EXPECT_EQ(texts(), (std::vector<std::string>{"First group", "item 0", "Second group", "item 1"}));
}

TEST(OpenedLinks, EachOpenedLinkIsPrintedOnce) {
    auto& application = UIApplication::shared();
    // Cleared first and last, because the opened URLs belong to the shared application and other
    // tests open URLs too.
    application.clearOpenedURLs();
    OpenedLinks links;
    EXPECT_TRUE(links.takeNewLines().empty());
    application.open(*URLReference::parse("tel://0100"));
    application.open(*URLReference::parse("mailto:a@b.example"));
    EXPECT_EQ(links.takeNewLines(), (std::vector<std::string>{"open tel://0100", "open mailto:a@b.example"}));
    EXPECT_TRUE(links.takeNewLines().empty());
    application.clearOpenedURLs();
}

}  // namespace
}  // namespace demo
