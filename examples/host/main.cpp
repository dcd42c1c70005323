// quil-example-host SERVER_URL [MAIN_BUNDLE_DIR]: shows the library's entry screen against an SDK
// server and prints its rows once they arrive. What every host does, in the order it does it.

#include "quil/QuilFrameWork.h"

// Only to read the entry screen's rows back.
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "quil/home/home/ProfileTableViewCell.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The titles of the entry screen's rows, or nothing while they are still placeholders.
std::vector<std::string> homeRows(const quil::HomeVC& home) {
    std::vector<std::string> titles;
    const auto table = home.homeTableView();
    if (!table || !home.presenter) return titles;
    for (const auto& cell : table->visibleCells()) {
        const auto row = std::dynamic_pointer_cast<quil::ProfileTableViewCell>(cell);
        if (!row || !row->titleLbl()) continue;
        const auto title = row->titleLbl()->text();
        if (title && !title->empty()) titles.push_back(*title);
    }
    return titles;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: quil-example-host SERVER_URL [MAIN_BUNDLE_DIR]\n";
        return 2;
    }
    // 1. Where the host keeps the library's state (the stored language, the device id) and its
    //    own main bundle (localised strings, named images, fonts).
    const auto state = std::filesystem::temp_directory_path() / "quil-example-host";
    quil::UserDefaults::setStorageDirectory(state);
    if (argc > 2) quil::Bundle::setMainBundlePath(argv[2]);
    // 2. Where the library's console lines go (standard output when no sink is set).
    quil::Console::setSink([](std::string_view line) { std::cerr << line << '\n'; });
    // 3. The SDK server: its base URL, ".../sdk/api/v1".
    quil::APIConstants::setBaseURL(argv[1]);
    if (!quil::APIConstants::parsedBaseURL()) {
        std::cerr << "not a server URL: " << argv[1] << '\n';
        return 2;
    }
    // 4. The entry screen inside a navigation controller, in a window.
    const auto home = std::make_shared<quil::HomeVC>();
    const auto window = quil::UIWindow::make();
    window->setRootViewController(quil::UINavigationController::make(home));
    window->makeKeyAndVisible();
    // 5. Pump the main run loop: requests, replies and layout all happen on it.
    const bool arrived = quil::RunLoop::main().runUntil([&home] { return !homeRows(*home).empty(); },
                                                        std::chrono::seconds(20));
    std::cout << "QuilFrameWork " << QUIL_VERSION_STRING << '\n';
    if (!arrived) {
        std::cerr << "the entry screen's rows did not arrive\n";
        return 1;
    }
    for (const auto& title : homeRows(*home)) std::cout << "row: " << title << '\n';
    return 0;
}
