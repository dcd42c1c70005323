/*
 * Tests how ImageShowing builds asset addresses and loads them into image views. Address tests
 * change the shared asset base URL, a process-wide value, and restore it in TearDown so later
 * tests see the original. Load tests run against a sandbox server started once per suite: SetUp
 * points the base at it and clears the loader cache and request log. Each showImage call starts a
 * shimmer and a request, and the main run loop must be pumped until RemoteImageLoader reports no
 * loads in flight before the image or fallback appears. Fallbacks come from a temporary main
 * bundle holding a 6 by 4 "Logo".
 */
#include "TemporaryMainBundle.h"

#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/widgets/AMShimmer.h"
#include "platform/widgets/RemoteImageLoader.h"
#include "quil/ui/ImageShowing.h"
#include "sandbox/server/SandboxServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace quil {
namespace {

// Puts the asset base URL back after each test.
class AssetBaseURLTest : public testing::Test {
protected:
    void TearDown() override { ImageShowing::setAssetBaseURL(saved_); }

private:
    // Read when the fixture is constructed, before the test body changes the base.
    std::string saved_ = ImageShowing::assetBaseURL();
};

TEST_F(AssetBaseURLTest, AddressesAreTheBaseFollowedByThePathEncodedForAQuery) {
    ASSERT_TRUE(ImageShowing::setAssetBaseURL("https://assets.quil.example/"));
    struct Case {
        const char* path;
        const char* address;
    };
    // The path is appended after the base as written, so a leading slash gives a double slash and
    // a full URL is nested rather than used alone. Space, percent, hash and square brackets are
    // percent-encoded, so an existing %20 becomes %2520, while query characters such as ? & = and
    // the sub-delimiters stay.
    const Case cases[] = {
        {"uploads/a.png", "https://assets.quil.example/uploads/a.png"},
        {"/uploads/a.png", "https://assets.quil.example//uploads/a.png"},
        {"", "https://assets.quil.example/"},
        {"uploads/my photo.png", "https://assets.quil.example/uploads/my%20photo.png"},
        {"uploads/caf\xC3\xA9.png", "https://assets.quil.example/uploads/caf%C3%A9.png"},
        {"uploads/\xD8\xB5.png", "https://assets.quil.example/uploads/%D8%B5.png"},
        {"uploads/a%20b.png", "https://assets.quil.example/uploads/a%2520b.png"},
        {"a#b[1].png?x=1&y=!$'()*+,;@~", "https://assets.quil.example/a%23b%5B1%5D.png?x=1&y=!$'()*+,;@~"},
        {"https://cdn.example/x.png", "https://assets.quil.example/https://cdn.example/x.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(ImageShowing::imageAddress(c.path), c.address) << c.path;
}

TEST_F(AssetBaseURLTest, TheBaseAlwaysEndsInExactlyOneSlash) {
    struct Case {
        const char* given;
        bool accepted;
        const char* stored;
    };
    const Case cases[] = {
        {"https://img.example", true, "https://img.example/"},
        {"https://img.example/media///", true, "https://img.example/media/"},
        {"http://127.0.0.1:8080/assets/", true, "http://127.0.0.1:8080/assets/"},
        {"not a url", false, "http://127.0.0.1:8080/assets/"},
        {"", false, "http://127.0.0.1:8080/assets/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ImageShowing::setAssetBaseURL(c.given), c.accepted) << c.given;
        EXPECT_EQ(ImageShowing::assetBaseURL(), c.stored) << c.given;
    }
}

TEST(ImageShowingDefaults, TheDefaultBaseIsHttps) {
    EXPECT_EQ(std::string(ImageShowing::defaultAssetBaseURL).rfind("https://", 0), 0u);
    EXPECT_EQ(std::string(ImageShowing::defaultAssetBaseURL).back(), '/');
}

// Loads against the sandbox's asset server, with a main bundle holding "Logo".
class ImageShowingTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = std::make_unique<sandbox::SandboxServer>();
        server_->start();
    }
    static void TearDownTestSuite() { server_.reset(); }

    void SetUp() override {
        saved_ = ImageShowing::assetBaseURL();
        // Every load in these tests goes to the sandbox, so its assets decide the image sizes
        // checked below.
        ASSERT_TRUE(ImageShowing::setAssetBaseURL(server_->assetBaseURL()));
        // Clearing the cache makes each load reach the server, so request counts and fallbacks
        // don't depend on earlier tests.
        RemoteImageLoader::clearCache();
        server_->clearRequests();
        bundle_.addImage("Logo", 6, 4);
    }
    void TearDown() override {
        // Letting any pending load finish here keeps its completion from landing in the next
        // test's views.
        RunLoop::main().runUntil([] { return RemoteImageLoader::loadsInFlight() == 0; }, std::chrono::seconds(10));
        ImageShowing::setAssetBaseURL(saved_);
    }

    static bool waitForLoads() {
        return RunLoop::main().runUntil([] { return RemoteImageLoader::loadsInFlight() == 0; }, std::chrono::seconds(20));
    }

    static inline std::unique_ptr<sandbox::SandboxServer> server_;
    TemporaryMainBundle bundle_;
    std::string saved_;
};

TEST_F(ImageShowingTest, ASuccessfulLoadShowsTheImageAndStopsTheShimmer) {
    auto view = std::make_shared<UIImageView>();
    // The sandbox serves car.png as a 24 by 24 image.
    ImageShowing().showImage("uploads/categories/car.png", view, "Logo");
    EXPECT_TRUE(AMShimmer::isShimmering(*view));
    // The load is asynchronous: the view stays empty until the run loop runs, though the shimmer
    // starts at once.
    EXPECT_EQ(view->image(), nullptr) << "nothing happens inside the call";
    ASSERT_TRUE(waitForLoads());
    ASSERT_NE(view->image(), nullptr);
    EXPECT_EQ(view->image()->size(), (CGSize{24, 24}));
    EXPECT_FALSE(AMShimmer::isShimmering(*view));
}

TEST_F(ImageShowingTest, AFailedLoadShowsTheFallbackAndStopsTheShimmer) {
    struct Case {
        const char* path;
        const char* avatar;
        bool fallbackExists;
    };
    // Each view starts with a 2 by 2 image so the test can see it get replaced; when the fallback
    // name is not in the bundle, the image is cleared to null rather than kept.
    const Case cases[] = {
        {"", "Logo", true},                            // the bare asset base URL
        {"uploads/none.png", "Logo", true},             // 404
        {"samples/broken.png", "Logo", true},           // not an image
        {"uploads/none.png", "hospitalAvatar", false},  // no such fallback
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto view = std::make_shared<UIImageView>(UIImage::filledRect(CGColor{1, 0, 0, 1}, CGSize{2, 2}, 1));
        ImageShowing().showImage(c.path, view, c.avatar);
        ASSERT_TRUE(waitForLoads());
        EXPECT_FALSE(AMShimmer::isShimmering(*view));
        if (c.fallbackExists) {
            ASSERT_NE(view->image(), nullptr);
            EXPECT_EQ(view->image()->size(), (CGSize{6, 4}));
        } else {
            EXPECT_EQ(view->image(), nullptr);
        }
    }
}

TEST_F(ImageShowingTest, PathsReachTheServerEncoded) {
    struct Case {
        const char* path;
        const char* requested;
        bool loads;
    };
    // Only the first path names a file the sandbox serves, and with a fallback of "missing" the
    // others leave the view without an image. Each case must make exactly one asset request,
    // recorded as the encoded path.
    const Case cases[] = {
        {"samples/with space.png", "samples/with%20space.png", true},
        {"/samples/photo.jpg", "/samples/photo.jpg", false},
        {"samples/caf\xC3\xA9.png", "samples/caf%C3%A9.png", false},
        {"samples/100%.png", "samples/100%25.png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        server_->clearRequests();
        auto view = std::make_shared<UIImageView>();
        ImageShowing().showImage(c.path, view, "missing");
        ASSERT_TRUE(waitForLoads());
        ASSERT_EQ(server_->assetRequests().size(), 1u);
        EXPECT_EQ(server_->assetRequests()[0], c.requested);
        EXPECT_EQ(view->image() != nullptr, c.loads);
    }
}

TEST_F(ImageShowingTest, ASecondLoadOnAViewReplacesTheFirst) {
    auto view = std::make_shared<UIImageView>();
    ImageShowing().showImage("uploads/none.png", view, "Logo");
    // The second call comes before the run loop runs, so the first request has had no chance to
    // finish.
    ImageShowing().showImage("samples/photo.jpg", view, "Logo");
    ASSERT_TRUE(waitForLoads());
    // Running until idle gives a late completion of the first load time to apply its fallback; the
    // 32 by 20 size shows that only the second image was set.
    RunLoop::main().runUntil([] { return RunLoop::main().isIdle(); }, std::chrono::seconds(5));
    ASSERT_NE(view->image(), nullptr);
    EXPECT_EQ(view->image()->size(), (CGSize{32, 20})) << "the first load's fallback never came";
    EXPECT_FALSE(AMShimmer::isShimmering(*view));
}

}  // namespace
}  // namespace quil
