/*
 * Tests an image slideshow whose slides are built from input sources and loaded through a shared
 * remote loader from a local sandbox server. Slides are laid out side by side at the slideshow's
 * width, and only the current page and its neighbours keep image views. Swipes change and report
 * the page, and a tap routed to a screen's action presents a full-screen viewer at the current
 * page. The fixture starts one server for the suite and, after each test, runs the main loop until
 * no loads remain.
 */
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/ActionTarget.h"
#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UIViewController.h"
#include "platform/widgets/FullScreenSlideshowViewController.h"
#include "platform/widgets/ImageSlideshow.h"
#include "platform/widgets/RemoteImageLoader.h"
#include "platform/widgets/SDWebImageSource.h"
#include "sandbox/server/SandboxServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace quil_platform;

namespace {

// A screen whose "didTap" action presents the slideshow full screen, as the provider pages do.
class SlideshowScreen : public UIViewController {
public:
    // The didTap action counts the tap, then presents this screen's slideshow full screen from
    // this screen.
    SlideshowScreen() {
        declareAction("didTap", [this](const std::shared_ptr<UIView>&) {
            ++taps;
            slideshow->presentFullScreenController(*this);
        });
    }
    std::string ownerClassName() const override { return "SlideshowScreen"; }

    std::shared_ptr<ImageSlideshow> slideshow = std::make_shared<ImageSlideshow>(CGRect(0, 0, 300, 200));
    int taps = 0;
};

// A slide that loads nothing: for what does not depend on loading.
class StillSource : public InputSource {
public:
    // The callback is never called, so slides from this source never get an image.
    void load(const std::shared_ptr<UIImageView>&, Callback) override {}
    void cancelLoad(UIImageView&) override {}
};

std::vector<std::shared_ptr<InputSource>> stillSources(int count) {
    std::vector<std::shared_ptr<InputSource>> sources;
    for (int i = 0; i < count; ++i) sources.push_back(std::make_shared<StillSource>());
    return sources;
}

// An address that make rejects adds a null source; setImageInputs drops null inputs, as the
// replacement test shows.
std::vector<std::shared_ptr<InputSource>> sourcesFor(const std::vector<std::string>& addresses) {
    std::vector<std::shared_ptr<InputSource>> sources;
    for (const auto& address : addresses) sources.push_back(SDWebImageSource::make(address));
    return sources;
}

class ImageSlideshowTest : public testing::Test {
protected:
    // One server serves every test of the suite and is started once.
    static void SetUpTestSuite() {
        server_ = std::make_unique<sandbox::SandboxServer>();
        server_->start();
    }
    static void TearDownTestSuite() { server_.reset(); }
    // Waits up to ten seconds for the loader to go idle, so loads started by one test cannot
    // finish during the next and skew its counts.
    void TearDown() override {
        RunLoop::main().runUntil([] { return RemoteImageLoader::loadsInFlight() == 0; }, std::chrono::seconds(10));
    }

    static std::string asset(const std::string& path) { return server_->assetBaseURL() + path; }

    static std::unique_ptr<sandbox::SandboxServer> server_;
};

std::unique_ptr<sandbox::SandboxServer> ImageSlideshowTest::server_;

TEST(SDWebImageSource, IsMadeOnlyFromAnAbsoluteURL) {
    struct Case {
        const char* text;
        bool made;
    };
    // A double slash in the path and a percent-escaped space are accepted and kept as given by
    // absoluteString; a raw space, a relative path and the empty string give no source.
    const Case cases[] = {
        {"https://assets.quil.example//uploads/a.png", true},
        {"https://assets.quil.example/uploads/a%20b.png", true},
        {"https://assets.quil.example/uploads/a b.png", false},
        {"uploads/a.png", false},
        {"", false},
    };
    for (const auto& c : cases) {
        auto source = SDWebImageSource::make(c.text);
        EXPECT_EQ(source != nullptr, c.made) << c.text;
        if (source) {
            EXPECT_EQ(source->url().absoluteString(), c.text);
        }
    }
}

TEST_F(ImageSlideshowTest, SlidesLoadInOrderAndAFailedOneStaysEmpty) {
    auto slideshow = std::make_shared<ImageSlideshow>(CGRect(0, 0, 300, 200));
    // The second address is not served, so its load fails.
    slideshow->setImageInputs(sourcesFor({asset("uploads/categories/gym.png"), asset("samples/missing.png")}));
    slideshow->setContentScaleMode(UIViewContentMode::scaleAspectFill);

    const auto& items = slideshow->slideshowItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return RemoteImageLoader::loadsInFlight() == 0; },
                                         std::chrono::seconds(20)));
    EXPECT_TRUE(items[0]->image());
    EXPECT_FALSE(items[1]->image());
    for (const auto& item : items) EXPECT_EQ(item->contentMode(), UIViewContentMode::scaleAspectFill);
    // Each slide sits one slideshow width further right, so slide 1 starts at x = 300.
    EXPECT_EQ(items[1]->frame(), CGRect(300, 0, 300, 200));
}

TEST_F(ImageSlideshowTest, NewInputsReplaceTheSlidesAndReleasingTheSlideshowStopsItsLoads) {
    auto slideshow = std::make_shared<ImageSlideshow>(CGRect(0, 0, 300, 200));
    slideshow->setImageInputs(sourcesFor({asset("uploads/categories/gym.png"), asset("uploads/categories/gym.png")}));
    // Moving to page 1 keeps both loads running, since page 0 is its neighbour.
    slideshow->setCurrentPage(1, false);
    EXPECT_EQ(RemoteImageLoader::loadsInFlight(), 2u);

    // The null input is dropped, leaving one page. Replacing the inputs cancels both earlier
    // loads, leaving only the new one in flight, and the page resets to 0.
    slideshow->setImageInputs({nullptr, SDWebImageSource::make(asset("samples/missing.png"))});
    EXPECT_EQ(slideshow->numberOfPages(), 1);
    EXPECT_EQ(slideshow->subviews().size(), 1u);
    EXPECT_EQ(slideshow->currentPage(), 0);
    EXPECT_EQ(RemoteImageLoader::loadsInFlight(), 1u);

    // Releasing the slideshow cancels its remaining load at once, before the loop runs again.
    slideshow.reset();
    EXPECT_EQ(RemoteImageLoader::loadsInFlight(), 0u);
}

// The slides that have an image view, by index.
std::vector<std::size_t> shownSlides(const ImageSlideshow& slideshow) {
    std::vector<std::size_t> shown;
    const auto& items = slideshow.slideshowItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]) shown.push_back(i);
    return shown;
}

TEST_F(ImageSlideshowTest, AThousandSlidesLoadOnlyThePageShownAndItsNeighboursAlsoFullScreen) {
    std::vector<std::string> addresses;
    // The slide query makes each address distinct, so no two slides share a cache entry or a
    // request.
    for (int i = 0; i < 1000; ++i) addresses.push_back(asset("uploads/categories/gym.png?slide=" + std::to_string(i)));
    // Clearing the cache and the request log makes the counts below cover only this test's loads.
    RemoteImageLoader::clearCache();
    server_->clearRequests();
    auto loadsEnd = [] {
        return RunLoop::main().runUntil([] { return RemoteImageLoader::loadsInFlight() == 0; }, std::chrono::seconds(20));
    };
    auto screen = std::make_shared<SlideshowScreen>();
    screen->view()->addSubview(screen->slideshow);
    const auto& slideshow = screen->slideshow;

    slideshow->setImageInputs(sourcesFor(addresses));
    ASSERT_TRUE(loadsEnd());
    EXPECT_EQ(slideshow->numberOfPages(), 1000);
    // On page 0 only slides 0 and 1 get image views, so just two of the thousand addresses are
    // requested.
    EXPECT_EQ(shownSlides(*slideshow), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(server_->assetRequests().size(), 2u);

    slideshow->simulateSwipe(true);
    slideshow->simulateSwipe(true);
    ASSERT_TRUE(loadsEnd());
    // Two swipes reach page 2, which moves the window of shown slides to 1 through 3 and releases
    // slide 0's view.
    EXPECT_EQ(shownSlides(*slideshow), (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(slideshow->subviews().size(), 3u) << "the slides left behind are released";
    EXPECT_TRUE(slideshow->slideshowItems()[2]->image());
    EXPECT_EQ(slideshow->slideshowItems()[3]->frame(), CGRect(300, 0, 300, 200));
    EXPECT_EQ(server_->assetRequests().size(), 4u) << "pages 2 and 3 are new";

    // The viewer opens on the same page with the same three-slide window; its loads may come from
    // the cache, so at most three new requests follow.
    auto viewer = slideshow->presentFullScreenController(*screen);
    viewer->loadViewIfNeeded();
    ASSERT_TRUE(loadsEnd());
    EXPECT_EQ(viewer->slideshow()->currentPage(), 2);
    EXPECT_EQ(shownSlides(*viewer->slideshow()), (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_LE(server_->assetRequests().size(), 7u) << "at most the viewer's three pages again";
    screen->dismiss(false);
}

TEST(ImageSlideshow, PagesMoveBySwipesWithinTheSlidesAndOnlySwipesReportThem) {
    auto slideshow = std::make_shared<ImageSlideshow>(CGRect(0, 0, 300, 200));
    slideshow->setImageInputs(stillSources(3));
    std::vector<int> reported;
    slideshow->currentPageChanged = [&](int page) { reported.push_back(page); };

    // Swipes past either end change nothing and are not reported.
    slideshow->simulateSwipe(false);  // already on the first page
    slideshow->simulateSwipe(true);
    slideshow->simulateSwipe(true);
    slideshow->simulateSwipe(true);  // already on the last page
    EXPECT_EQ(reported, (std::vector<int>{1, 2}));
    // The current slide is placed at x = 0 within the slideshow.
    EXPECT_EQ(slideshow->slideshowItems()[2]->frame().minX(), 0);

    // Setting the page in code reports nothing, even with animation, and the out-of-range pages 3
    // and -1 leave page 0.
    slideshow->setCurrentPage(0, true);
    slideshow->setCurrentPage(3, true);
    slideshow->setCurrentPage(-1, true);
    EXPECT_EQ(slideshow->currentPage(), 0);
    EXPECT_EQ(reported.size(), 2u);
}

TEST(ImageSlideshow, ThePageIndicatorShowsForTwoSlidesOrMoreUnlessHidden) {
    auto slideshow = std::make_shared<ImageSlideshow>();
    // No inputs and a single input both hide the indicator.
    EXPECT_FALSE(slideshow->showsPageIndicator());
    slideshow->setImageInputs(stillSources(1));
    EXPECT_FALSE(slideshow->showsPageIndicator());
    slideshow->setImageInputs(stillSources(2));
    EXPECT_TRUE(slideshow->showsPageIndicator());
    slideshow->setPageIndicatorHidden(true);
    EXPECT_FALSE(slideshow->showsPageIndicator());
}

TEST(ImageSlideshow, ATapPresentsTheSlidesFullScreenFromTheCurrentPageAndCloseDismisses) {
    auto screen = std::make_shared<SlideshowScreen>();
    screen->view()->addSubview(screen->slideshow);
    const auto inputs = stillSources(2);
    screen->slideshow->setImageInputs(inputs);
    screen->slideshow->setCurrentPage(1, false);
    // The recognizer sends didTap to the screen, whose action presents the viewer.
    screen->slideshow->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>(screen, "didTap"));

    screen->slideshow->simulateTap();
    auto viewer = std::dynamic_pointer_cast<FullScreenSlideshowViewController>(screen->presentedViewController());
    ASSERT_TRUE(viewer);
    EXPECT_EQ(screen->taps, 1);
    EXPECT_EQ(viewer->modalPresentationStyle(), UIModalPresentationStyle::fullScreen);
    viewer->loadViewIfNeeded();
    // The viewer gets the very same source objects and starts on page 1.
    EXPECT_EQ(viewer->slideshow()->images(), inputs);
    EXPECT_EQ(viewer->slideshow()->currentPage(), 1);

    // The viewer's close button dismisses it from the presenting screen.
    viewer->closeButton()->simulateTap();
    EXPECT_FALSE(screen->presentedViewController());
}

TEST(ImageSlideshow, NoTapReachesTheTargetWhileHiddenOrDisabled) {
    auto screen = std::make_shared<SlideshowScreen>();
    auto recognizer = std::make_shared<UITapGestureRecognizer>(screen, "didTap");
    screen->slideshow->addGestureRecognizer(recognizer);

    // A hidden slideshow and a disabled recognizer each block the tap; re-enabling lets the next
    // tap through.
    screen->slideshow->setHidden(true);
    screen->slideshow->simulateTap();
    screen->slideshow->setHidden(false);
    recognizer->setEnabled(false);
    screen->slideshow->simulateTap();
    EXPECT_EQ(screen->taps, 0);

    recognizer->setEnabled(true);
    screen->slideshow->simulateTap();
    EXPECT_EQ(screen->taps, 1);
    EXPECT_TRUE(screen->presentedViewController());
    screen->dismiss(false);
}

TEST(ImageSlideshow, LayoutFilesNameTheClassAndItsScaleMode) {
    // Registration lets the loader build the class by name; the scale mode is given by its enum
    // case name.
    ImageSlideshow::registerWithLoader();
    auto view = std::dynamic_pointer_cast<ImageSlideshow>(LayoutLoader::loadFromText(
        R"({"class": "X", "root": {"class": "ImageSlideshow", "frame": [0, 0, 100, 50],
            "attributes": [["contentScaleMode", "scaleAspectFill"], ["pageIndicatorHidden", true]]}})",
        "X", nullptr));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->contentScaleMode(), UIViewContentMode::scaleAspectFill);
    EXPECT_TRUE(view->isPageIndicatorHidden());
}

}  // namespace
