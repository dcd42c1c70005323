/*
 * Tests loading remote images into image views against a local sandbox server that the whole suite
 * shares. Each load starts through sd_setImage with a completion that receives either an image or
 * a typed error. The tests run the main run loop until that completion runs. They cover decoding,
 * failure kinds, the shared cache, later delivery, cancellation by a newer load or by hand,
 * independence from the API session, and the case where the view is released first. Every test
 * starts with an empty cache and request log, and waits at the end for loads still in flight.
 */
#include "platform/foundation/RunLoop.h"
#include "platform/net/HTTPSession.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/widgets/RemoteImageLoader.h"
#include "platform/widgets/UIImageViewWebCache.h"
#include "sandbox/server/SandboxServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

using namespace quil_platform;

namespace {

// A loopback port that nothing listens on: bound by the system, then closed again.
int closedLoopbackPort() {
    // Binding to port 0 lets the system pick a free loopback port, and getsockname reads which
    // one. Closing the socket frees the port again without anything ever listening on it.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// Holds the one result a completion delivered: an image on success, an error otherwise.
struct Outcome {
    std::shared_ptr<UIImage> image;
    std::optional<ImageLoadError> error;
};

class RemoteImageLoaderTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // One server serves every test in the suite; its request log is cleared before each test
        // instead.
        server_ = std::make_unique<sandbox::SandboxServer>();
        server_->start();
    }
    static void TearDownTestSuite() { server_.reset(); }

    void SetUp() override {
        // Clearing the cache makes each test fetch from the server, and clearing the requests lets
        // a test count only its own.
        RemoteImageLoader::clearCache();
        server_->clearRequests();
    }
    void TearDown() override {
        // Waits up to ten seconds for pending loads so that none completes during the next test.
        RunLoop::main().runUntil([] { return RemoteImageLoader::loadsInFlight() == 0; }, std::chrono::seconds(10));
    }

    // The parse result is dereferenced, so each path must form a valid URL with the server's base.
    static URL asset(const std::string& path) { return *URL::parse(server_->assetBaseURL() + path); }

    // Starts a load and records its one outcome.
    std::shared_ptr<std::optional<Outcome>> start(const std::shared_ptr<UIImageView>& view, std::optional<URL> url) {
        // Shared so the completion can fill it after start returns while the caller watches it.
        auto outcome = std::make_shared<std::optional<Outcome>>();
        sd_setImage(view, url, [outcome](std::shared_ptr<UIImage> image, std::optional<ImageLoadError> error) {
            // If the completion runs a second time, the test fails.
            EXPECT_FALSE(outcome->has_value()) << "a completion ran twice";
            *outcome = Outcome{std::move(image), std::move(error)};
        });
        return outcome;
    }

    Outcome loadAndWait(const std::shared_ptr<UIImageView>& view, std::optional<URL> url) {
        auto outcome = start(view, std::move(url));
        EXPECT_TRUE(RunLoop::main().runUntil([&] { return outcome->has_value(); }, std::chrono::seconds(20)));
        // After a timeout the failed expectation is reported and an empty Outcome is returned, so
        // the checks that follow fail instead of throwing.
        return outcome->value_or(Outcome{});
    }

    static inline std::unique_ptr<sandbox::SandboxServer> server_;
};

TEST_F(RemoteImageLoaderTest, PngAndJpegLoadIntoTheView) {
    struct Case {
        const char* path;
        CGSize size;
    };
    for (const Case& c : {Case{"uploads/categories/car.png", {24, 24}}, Case{"samples/photo.jpg", {32, 20}}}) {
        auto view = std::make_shared<UIImageView>();
        const Outcome outcome = loadAndWait(view, asset(c.path));
        ASSERT_NE(outcome.image, nullptr) << c.path;
        EXPECT_FALSE(outcome.error.has_value());
        EXPECT_EQ(view->image(), outcome.image);
        // The expected sizes are those of the server's sample assets.
        EXPECT_EQ(view->image()->size(), c.size);
    }
}

TEST_F(RemoteImageLoaderTest, FailuresKeepTheViewsImageAndSayWhy) {
    const int closedPort = closedLoopbackPort();
    struct Case {
        std::optional<URL> url;
        ImageLoadError::Kind kind;
        std::optional<int> status;
    };
    const Case cases[] = {
        {std::nullopt, ImageLoadError::Kind::invalidURL, std::nullopt},
        {asset("samples/missing.png"), ImageLoadError::Kind::httpStatus, 404},
        {asset(""), ImageLoadError::Kind::httpStatus, 404},
        {asset("samples/broken.png"), ImageLoadError::Kind::notAnImage, std::nullopt},
        {URL::parse("http://127.0.0.1:" + std::to_string(closedPort) + "/assets/a.png"),
         ImageLoadError::Kind::transport, std::nullopt},
    };
    // The view starts with a 2×2 red image, so the test can see that a failure leaves it in place.
    const auto previous = UIImage::filledRect(CGColor{1, 0, 0, 1}, CGSize{2, 2}, 1);
    for (const auto& c : cases) {
        auto view = std::make_shared<UIImageView>(previous);
        const Outcome outcome = loadAndWait(view, c.url);
        const std::string label = c.url ? c.url->absoluteString() : "no URL";
        EXPECT_EQ(outcome.image, nullptr) << label;
        ASSERT_TRUE(outcome.error.has_value()) << label;
        EXPECT_EQ(outcome.error->kind(), c.kind) << label;
        // Only HTTP failures carry a status code; the other kinds have none.
        EXPECT_EQ(outcome.error->statusCode(), c.status) << label;
        EXPECT_FALSE(outcome.error->localizedDescription().empty());
        EXPECT_EQ(view->image(), previous) << label;
    }
}

TEST_F(RemoteImageLoaderTest, TheCompletionNeverRunsInsideTheCall) {
    auto view = std::make_shared<UIImageView>();
    // This first load fills the cache.
    loadAndWait(view, asset("uploads/categories/gym.png"));  // now cached
    for (const std::optional<URL>& url : {std::optional<URL>(asset("uploads/categories/gym.png")), std::optional<URL>()}) {
        auto outcome = start(view, url);
        // Even a cached image or a missing URL is delivered later. Right after the call the
        // completion has not run, and one load is in flight.
        EXPECT_FALSE(outcome->has_value());
        EXPECT_EQ(RemoteImageLoader::loadsInFlight(), 1u);
        EXPECT_TRUE(RunLoop::main().runUntil([&] { return outcome->has_value(); }, std::chrono::seconds(10)));
    }
}

TEST_F(RemoteImageLoaderTest, CachedImagesAreNotFetchedAgain) {
    auto first = std::make_shared<UIImageView>();
    auto second = std::make_shared<UIImageView>();
    const Outcome fetched = loadAndWait(first, asset("uploads/categories/travel.png"));
    const Outcome cached = loadAndWait(second, asset("uploads/categories/travel.png"));
    EXPECT_EQ(cached.image, fetched.image);
    EXPECT_EQ(server_->assetRequests().size(), 1u);
    EXPECT_EQ(RemoteImageLoader::cachedImage(asset("uploads/categories/travel.png")), fetched.image);
}

TEST_F(RemoteImageLoaderTest, ANewerLoadOnTheSameViewCancelsTheOlder) {
    auto view = std::make_shared<UIImageView>();
    loadAndWait(std::make_shared<UIImageView>(), asset("uploads/categories/car.png"));  // cached
    // The older load is uncached in one pass and cached in the other, so cancellation is checked
    // on both a fetch and a cache hit.
    for (const char* older : {"uploads/categories/health.png", "uploads/categories/car.png"}) {
        auto first = start(view, asset(older));
        auto second = start(view, asset("samples/photo.jpg"));
        EXPECT_EQ(RemoteImageLoader::loadsInFlight(), 1u);
        EXPECT_TRUE(RunLoop::main().runUntil([&] { return second->has_value(); }, std::chrono::seconds(20)));
        // Lets any stray callback from the older load run before checking that it did not.
        RunLoop::main().runUntil([] { return RunLoop::main().isIdle(); }, std::chrono::seconds(5));
        EXPECT_FALSE(first->has_value()) << older;
        EXPECT_EQ(view->image()->size(), (CGSize{32, 20}));
        // Car goes back into the cache so the next pass's older load is again a cache hit.
        RemoteImageLoader::clearCache();
        loadAndWait(std::make_shared<UIImageView>(), asset("uploads/categories/car.png"));
    }
}

TEST_F(RemoteImageLoaderTest, CancellingALoadDropsItsCompletion) {
    auto view = std::make_shared<UIImageView>();
    auto outcome = start(view, asset("uploads/categories/wedding.png"));
    // Cancelling removes the load from the in-flight count at once.
    RemoteImageLoader::cancelLoad(*view);
    EXPECT_EQ(RemoteImageLoader::loadsInFlight(), 0u);
    RunLoop::main().runUntil([] { return RunLoop::main().isIdle(); }, std::chrono::seconds(5));
    EXPECT_FALSE(outcome->has_value());
    EXPECT_EQ(view->image(), nullptr);
}

TEST_F(RemoteImageLoaderTest, CancellingTheAPIRequestsDoesNotStopImageLoads) {
    auto view = std::make_shared<UIImageView>();
    auto outcome = start(view, asset("uploads/categories/others.png"));
    // The image load must still finish with an image after every request on the shared API session
    // is cancelled.
    HTTPSession::shared().cancelAll();
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return outcome->has_value(); }, std::chrono::seconds(20)));
    EXPECT_NE(outcome->value_or(Outcome{}).image, nullptr);
}

TEST_F(RemoteImageLoaderTest, AReleasedViewGetsNoCompletion) {
    auto view = std::make_shared<UIImageView>();
    bool completed = false;
    sd_setImage(view, asset("uploads/categories/insurance.png"),
                [&completed](std::shared_ptr<UIImage>, std::optional<ImageLoadError>) { completed = true; });
    // Drops the only reference to the view. The load still ends, but its completion never runs.
    view.reset();
    EXPECT_TRUE(RunLoop::main().runUntil([] { return RemoteImageLoader::loadsInFlight() == 0; }, std::chrono::seconds(20)));
    EXPECT_FALSE(completed);
}

}  // namespace
