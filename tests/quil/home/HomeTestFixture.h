#pragma once

// The shared fixture of the entry, catalogue and medical-categories screen tests: a sandbox
// server on a free loopback port as the SDK and asset server, a temporary main bundle and user
// defaults, captured log lines, and a window with a navigation controller to put screens in.

#include "tests/support/ScreenTestHost.h"

#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIWindow.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quil {

class HomeTestFixture : public ScreenTestHost {
protected:
    void SetUp() override {
        server.start();
        setUpHost("quil-home-test-", "\"Health.title\" = \"Medical\";\n", server);
    }

    void TearDown() override {
        window.reset();
        tearDownHost();
        server.stop();
    }

    // Runs the loop until every request and image load has ended (or was dropped), then lays out.
    void drain() {
        drainRequestsAndImages();
        if (window) window->layoutIfNeeded();
    }

    // `screen` as the root of a navigation controller in a visible window, its view loaded and laid
    // out; its request is sent but its reply not yet handled.
    std::shared_ptr<UINavigationController> show(const std::shared_ptr<UIViewController>& screen) {
        auto navigation = UINavigationController::make(screen);
        window = UIWindow::make();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        return navigation;
    }

    // `screen` alone in a visible window, without a navigation controller.
    void showAlone(const std::shared_ptr<UIViewController>& screen) {
        window = UIWindow::make();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }

    bool logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    bool anyLineContains(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // The names of every item of `grid`, whose cells are `Cell`s, scrolling each into view.
    template <typename Cell>
    static std::vector<std::string> itemNames(UICollectionView& grid) {
        std::vector<std::string> texts;
        for (int item = 0; item < grid.numberOfItems(0); ++item) {
            grid.scrollToItem(IndexPath::forItem(item), UICollectionViewScrollPosition::none);
            auto cell = std::dynamic_pointer_cast<Cell>(grid.cellForItem(IndexPath::forItem(item)));
            texts.push_back(cell ? cell->name()->text().value_or("") : "<not a category cell>");
        }
        return texts;
    }

    static sandbox::ScriptedReply reply(int status, std::string body) {
        sandbox::ScriptedReply scripted;
        scripted.status = status;
        scripted.body = std::move(body);
        return scripted;
    }

    sandbox::SandboxServer server;
    std::shared_ptr<UIWindow> window;
};

// Names each case of a parameterised suite after its parameter's `what`, blanks as underscores.
struct NamedByWhat {
    template <typename Info>
    std::string operator()(const Info& info) const {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    }
};

}  // namespace quil
