// A host's visit to the car home, from making the screen and pushing it until every visible card's
// logo is set, then popping it, against what a host would write by hand: one libcurl multi handle
// and its easy handles kept for the process, with at most six connections to the host kept open
// between visits as the library's session keeps its own (the sandbox keeps a benchmark's
// connections open), the categories reply parsed with nlohmann::json, then the same images fetched
// at once, each body kept; then the peak number of live cells while scrolling through every page,
// which must follow the viewport, not the number of categories; then how long the car home takes
// to show its first page after 300 filters were opened and left while their server stalls.

#include "bench/net/LoopbackBench.h"

#include "BuildSettings.h"
#include "quil/car/CarScreens.h"
#include "quil/car/filter/CarFilterVC.h"
#include "quil/car/home/CarCategoryCollectionCell.h"
#include "quil/car/home/CarCategoryPresenter.h"
#include "quil/car/home/CarCategoryVC.h"
#include "quil/car/home/CarServiceTVCell.h"
#include "quil/core/APIConstants.h"
#include "quil/ui/ImageShowing.h"

#include "platform/foundation/Console.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIWindow.h"
#include "platform/widgets/RemoteImageLoader.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace quil_platform;

namespace {

using quil::CarCategoryCollectionCell;
using quil::CarCategoryVC;
using quil::CarServiceTVCell;

struct Host {
    std::shared_ptr<UIWindow> window = UIWindow::make();
    std::shared_ptr<UINavigationController> nav = UINavigationController::make(std::make_shared<UIViewController>());
    Host() {
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
};

std::vector<std::shared_ptr<CarCategoryCollectionCell>> visibleCards(UITableView& table) {
    std::vector<std::shared_ptr<CarCategoryCollectionCell>> cards;
    for (const auto& cell : table.visibleCells()) {
        auto row = std::dynamic_pointer_cast<CarServiceTVCell>(cell);
        if (!row) continue;
        for (const auto& item : row->subCatCollectionView.lock()->visibleCells())
            if (auto card = std::dynamic_pointer_cast<CarCategoryCollectionCell>(item)) cards.push_back(card);
    }
    return cards;
}

bool everyLogoSet(UITableView& table) {
    if (table.numberOfRows(0) == 0) return false;
    const auto cards = visibleCards(table);
    return !cards.empty() && std::all_of(cards.begin(), cards.end(), [](const auto& card) {
        return card->itemImg.lock()->image() != nullptr;
    });
}

// The benchmark's own check between turns of the loop, which a host does not make: the car home's
// first page is shown with every visible card's logo. It keeps the time it took, which the visit
// leaves out; out of line so that callgrind can leave it out too. It only reads: the window's
// layout pass at the end of each turn has laid the table and its strips out.
class LogosShown {
public:
    explicit LogosShown(const std::shared_ptr<CarCategoryVC>& home) : home_(home) {}

    [[gnu::noinline]] bool operator()() {
        const auto started = std::chrono::steady_clock::now();
        const bool shown = home_->presenter->categoriesCount().has_value() && everyLogoSet(*home_->subCategoryTableView());
        nanoseconds_ += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - started).count();
        return shown;
    }

    double nanoseconds() const { return nanoseconds_; }

private:
    std::shared_ptr<CarCategoryVC> home_;
    double nanoseconds_ = 0;
};

bool showUntilLogos(Host& host, const std::shared_ptr<CarCategoryVC>& home, LogosShown& shown) {
    host.nav->pushViewController(home, false);
    return RunLoop::main().runUntil(std::ref(shown), std::chrono::seconds(20));
}

// One visit as a host makes it: the car home made, pushed, shown until every visible card's logo is
// set, popped and released. Returns its nanoseconds without the benchmark's checks. Out of line and
// free of lambdas, so that callgrind's --toggle-collect='*::visitCarHome(*' matches it alone.
[[gnu::noinline]] double visitCarHome(Host& host) {
    const auto started = std::chrono::steady_clock::now();
    double checks = 0;
    {
        auto home = std::make_shared<CarCategoryVC>();
        LogosShown shown(home);
        if (!showUntilLogos(host, home, shown)) std::abort();
        host.nav->popViewController(false);
        checks = shown.nanoseconds();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - started).count() - checks;
}

// A visit with the images fetched again, as the hand-written client fetches them each time.
double visitWithImagesFetched(Host& host) {
    RemoteImageLoader::clearCache();
    return visitCarHome(host);
}

// The logo paths of the first page's visible cards, from the presenter's categories.
std::vector<std::string> visibleLogoPaths(Host& host) {
    auto home = std::make_shared<CarCategoryVC>();
    LogosShown shown(home);
    if (!showUntilLogos(host, home, shown)) std::abort();
    const auto& presenter = static_cast<quil::CarCategoryPresenter&>(*home->presenter);
    std::vector<std::string> paths;
    for (const auto& cell : home->subCategoryTableView()->visibleCells()) {
        auto row = std::dynamic_pointer_cast<CarServiceTVCell>(cell);
        if (!row) continue;
        auto strip = row->subCatCollectionView.lock();
        const auto& providers = (*presenter.categories_)[static_cast<std::size_t>(strip->tag())].carServiceProviders;
        for (const auto& item : strip->indexPathsForVisibleItems())
            paths.push_back(providers[static_cast<std::size_t>(item.item)].logoUrl.value_or(""));
    }
    host.nav->popViewController(false);
    return paths;
}

// The hand-written client: one multi handle for the process, so its connections (at most six to
// the host) stay open between car homes, and its easy handles kept for the next requests; the
// reply is parsed with nlohmann::json, then every visible logo is fetched at once and each body
// kept.
class HandWrittenClient {
public:
    HandWrittenClient() : multi_(curl_multi_init()) {
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, HTTPSession::maximumConnectionsPerHost);
        // curl keeps four idle connections per transfer in progress unless told otherwise, so it
        // would close some of the six between the categories request and the images.
        curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, HTTPSession::maximumConnectionsPerHost);
        headers_ = curl_slist_append(headers_, "AppVersion: v3");
        headers_ = curl_slist_append(headers_, "Authorization: " QUIL_SDK_AUTHORIZATION_VALUE);
        headers_ = curl_slist_append(headers_, "SDK-Secret: " QUIL_SDK_SECRET_VALUE);
    }
    ~HandWrittenClient() {
        for (CURL* easy : idle_) curl_easy_cleanup(easy);
        curl_slist_free_all(headers_);
        curl_multi_cleanup(multi_);
    }
    HandWrittenClient(const HandWrittenClient&) = delete;
    HandWrittenClient& operator=(const HandWrittenClient&) = delete;

    // Out of line for callgrind (--toggle-collect='*::showCarHomeByHand(*'), like visitCarHome.
    [[gnu::noinline]] void showCarHomeByHand(const std::string& categoriesURL, const std::vector<std::string>& imageURLs) {
        std::string reply;
        add(categoriesURL, headers_, reply);
        finish();
        const auto categories = nlohmann::json::parse(reply, nullptr, /*allow_exceptions*/ false);
        if (categories.is_discarded() || !categories.contains("data")) std::abort();
        std::vector<std::string> images(imageURLs.size());
        for (std::size_t i = 0; i < imageURLs.size(); ++i) add(imageURLs[i], nullptr, images[i]);
        finish();
    }

private:
    static std::size_t keep(char* data, std::size_t size, std::size_t count, void* body) {
        static_cast<std::string*>(body)->append(data, size * count);
        return size * count;
    }

    CURL* easyHandle() {
        if (idle_.empty()) return curl_easy_init();
        CURL* easy = idle_.back();
        idle_.pop_back();
        return easy;
    }

    void add(const std::string& url, curl_slist* headers, std::string& body) {
        CURL* easy = easyHandle();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &keep);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_multi_add_handle(multi_, easy);
    }

    void finish() {
        int running = 1;
        while (running) {
            curl_multi_perform(multi_, &running);
            if (running) curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
        }
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            curl_multi_remove_handle(multi_, message->easy_handle);
            idle_.push_back(message->easy_handle);
        }
    }

    CURLM* multi_;
    curl_slist* headers_ = nullptr;
    std::vector<CURL*> idle_;
};

std::size_t liveCells(UITableView& table) {
    std::size_t count = table.visibleCells().size() + table.reusableCellCount("CarServiceTVCell");
    for (const auto& cell : table.visibleCells()) {
        if (auto row = std::dynamic_pointer_cast<CarServiceTVCell>(cell)) {
            auto strip = row->subCatCollectionView.lock();
            count += strip->visibleCells().size() + strip->reusableCellCount("CarCategoryCollectionCell");
        }
    }
    return count;
}

std::size_t peakCellsScrollingAllPages(Host& host) {
    auto home = std::make_shared<CarCategoryVC>();
    host.nav->pushViewController(home, false);
    auto table = home->subCategoryTableView();
    RunLoop::main().runUntil([&] { return home->presenter->categoriesCount().has_value(); }, std::chrono::seconds(20));
    std::size_t peak = 0;
    for (int step = 0; step < 200; ++step) {
        table->layoutIfNeeded();
        peak = std::max(peak, liveCells(*table));
        const CGPoint before = table->contentOffset();
        table->simulateScroll(CGPoint{0, before.y + table->bounds().height() / 2});
        RunLoop::main().runUntil([] { return HTTPSession::shared().tasksInFlight() == 0; }, std::chrono::seconds(20));
        table->layoutIfNeeded();
        if (table->contentOffset().y == before.y) break;
    }
    std::printf("car home scrolled through %d categories: peak live cells %zu\n", table->numberOfRows(0), peak);
    host.nav->popViewController(false);
    return peak;
}

// Milliseconds from pushing the car home until its first page is shown.
double millisecondsToFirstPage(Host& host) {
    const auto started = std::chrono::steady_clock::now();
    auto home = std::make_shared<CarCategoryVC>();
    host.nav->pushViewController(home, false);
    RunLoop::main().runUntil([&] { return home->presenter->categoriesCount().has_value(); }, std::chrono::seconds(90));
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - started;
    host.nav->popViewController(false);
    return elapsed.count();
}

// 300 car filters opened and popped while the server holds every filter request, then the home.
void liveScreenAfterStalledScreens(Host& host, sandbox::SandboxServer& server) {
    const double alone = millisecondsToFirstPage(host);
    for (int i = 0; i < 300; ++i)
        server.scriptNextReply("/CarServices/PreCarServices",
                               sandbox::ScriptedReply::reply(200, R"({"status": true})").delayedBy(std::chrono::minutes(2)));
    for (int round = 0; round < 300; ++round) {
        host.nav->pushViewController(quil::makeCarFilter(), false);
        RunLoop::main().runOnce();  // the filter's request goes out while it is shown
        host.nav->popViewController(false);
    }
    const double afterStalled = millisecondsToFirstPage(host);
    server.clearScripts();
    std::printf("car home first page: %.1f ms alone, %.1f ms after 300 filters left while their server stalls\n",
                alone, afterStalled);
}

// "--only library N" or "--only hand N": N car homes of one side alone, for callgrind.
int runOneSide(Host& host, const std::string& side, int count, const std::string& categoriesURL,
               const std::vector<std::string>& imageURLs) {
    HandWrittenClient client;
    for (int i = 0; i < count; ++i) {
        if (side == "library") visitWithImagesFetched(host);
        else client.showCarHomeByHand(categoriesURL, imageURLs);
    }
    std::printf("%d car homes through the %s\n", count, side == "library" ? "library" : "hand-written client");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto& server = LoopbackBench::sandboxServer();
    quil::APIConstants::setBaseURL(server.baseURL());
    quil::ImageShowing::setAssetBaseURL(server.assetBaseURL());
    Console::setSink([](std::string_view) {});
    Host host;

    std::vector<std::string> imageURLs;
    for (const auto& logo : visibleLogoPaths(host)) imageURLs.push_back(server.assetBaseURL() + logo);
    const std::string categoriesURL = server.baseURL() + "/CarServices/CarServiceCategories?MainCategoryId=5&page=1&pageSize=10";
    std::printf("visible cards: %zu\n", imageURLs.size());

    if (argc == 4 && std::string(argv[1]) == "--only")
        return runOneSide(host, argv[2], std::atoi(argv[3]), categoriesURL, imageURLs);

    HandWrittenClient client;
    client.showCarHomeByHand(categoriesURL, imageURLs);  // opens its connections, as the library's first home did
    LoopbackBench::printMedianRatioTimed(
        "car home made, shown until its visible logos, popped (target <= 1.15)",
        [&] { return visitWithImagesFetched(host); }, [&] { client.showCarHomeByHand(categoriesURL, imageURLs); }, 80,
        "one kept libcurl multi handle and its kept easy handles (up to 6 connections, kept open), "
        "nlohmann::json::parse, the same images");
    peakCellsScrollingAllPages(host);
    liveScreenAfterStalledScreens(host, server);
    return 0;
}
