/*
 * Tests the package details screen with its real configurator against the scripted server. make
 * only configures a screen, open also pushes it and drains the reply, and texts lists the five
 * text views that carry loading skeletons. The tests cover the filled screen, the image slideshow
 * and the bullet format of the details. They also cover the heading and alignment per type and
 * language, failed replies, and the screen inside a sheet.
 */
#include "WeddingDetailsFixture.h"

#include "quil/wedding/package-details/WeddingPackageDetailsVC.h"
#include "quil/wedding/package-details/WeddingPackageDetialsConfigurator.h"

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UITextView.h"
#include "platform/widgets/FullScreenSlideshowViewController.h"
#include "platform/widgets/ImageSlideshow.h"
#include "platform/widgets/SDWebImageSource.h"
#include "platform/widgets/SheetViewController.h"
#include "platform/widgets/SkeletonView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quil {
namespace {

using sandbox::ScriptedReply;

constexpr const char* packagePath = "/Wedding/PackageDetails";
// The heading's text in the layout file: its key, since the test bundle has no text for it.
constexpr const char* layoutHeading = "wed.cat.details.heading";

class WeddingPackageDetailsScreenTests : public WeddingDetailsFixture {
protected:
    // Configuring alone sends no request; the first test checks that before pushing.
    std::shared_ptr<WeddingPackageDetailsVC> make(const std::string& id) {
        auto screen = std::make_shared<WeddingPackageDetailsVC>();
        WeddingPackageDetialsConfigurator().configure(screen, id);
        return screen;
    }

    // The screen pushed and its reply shown.
    std::shared_ptr<WeddingPackageDetailsVC> open(const std::string& id) {
        auto screen = make(id);
        nav->pushViewController(screen, false);
        drainRequestsAndImages();
        return screen;
    }

    static std::vector<std::shared_ptr<UIView>> texts(const WeddingPackageDetailsVC& screen) {
        return {screen.price.lock(), screen.about.lock(), screen.details.lock(), screen.packageDetailsTitleLbl.lock(),
                screen.packageTitleLbl.lock()};
    }
    // An unset label text reads as empty.
    static std::string text(const std::weak_ptr<UILabel>& label) { return label.lock()->text().value_or(""); }
};

TEST_F(WeddingPackageDetailsScreenTests, ThePackageShowsItsTitlePriceBulletsHeadingAndAbout) {
    auto screen = make("hall-gold");
    EXPECT_TRUE(requestsTo(packagePath).empty()) << "configuring sends nothing";
    nav->pushViewController(screen, false);
    // Until the reply is drained, every text view shows an animated skeleton.
    for (const auto& view : texts(*screen)) EXPECT_TRUE(isSkeletonAnimated(*view));
    drainRequestsAndImages();
    EXPECT_EQ(queriesTo(packagePath), std::vector<std::string>{"id=hall-gold"});
    for (const auto& view : texts(*screen)) EXPECT_FALSE(isSkeletonActive(*view));
    EXPECT_EQ(text(screen->packageTitleLbl), "Gold night");
    // The price keeps its decimals and gets the currency after a space.
    EXPECT_EQ(text(screen->price), "125000.5 EGP");
    EXPECT_EQ(text(screen->packageDetailsTitleLbl), "Package details");
    // Empty pieces in the reply's details come out as bare bullets.
    EXPECT_EQ(screen->details.lock()->text(),
              "* The hall for six hours\n * Served dinner for 400\n * Stage, lights and sound\n * \n"
              " * Flowers on every table\n * ");
    EXPECT_EQ(text(screen->about), "The favourite of our couples: the main hall with its garden for photographs.");
    EXPECT_EQ(screen->details.lock()->textAlignment(), NSTextAlignment::left);
    EXPECT_EQ(screen->about.lock()->textAlignment(), NSTextAlignment::left);
}

TEST_F(WeddingPackageDetailsScreenTests, TheImagesAreSlidesInTheirOrderThatOpenFullScreen) {
    auto screen = open("hall-silver");
    auto slideshow = screen->packageImgs.lock();
    std::vector<std::string> addresses;
    for (const auto& input : slideshow->images())
        addresses.push_back(std::dynamic_pointer_cast<SDWebImageSource>(input)->url().absoluteString());
    const std::string assets = server.assetBaseURL();
    // Relative image paths resolve against the asset server, in reply order, with a space escaped
    // as %20.
    EXPECT_EQ(addresses, (std::vector<std::string>{assets + "/uploads/wedding/hall.png", assets + "/samples/with%20space.png"}));
    EXPECT_EQ(slideshow->contentScaleMode(), UIViewContentMode::scaleAspectFill);
    slideshow->simulateTap();
    auto viewer = std::dynamic_pointer_cast<quil_platform::FullScreenSlideshowViewController>(screen->presentedViewController());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->inputs().size(), 2u);

    auto bare = open("hall-platinum");
    EXPECT_TRUE(bare->packageImgs.lock()->images().empty());
    EXPECT_EQ(bare->packageImgs.lock()->gestureRecognizers().size(), 1u) << "the tap is set up all the same";
}

// bulleted starts with a bullet and turns each bar into a line break and a new bullet, keeping the
// spaces and line breaks already in the text: a|b|c gives three bullets, and an empty text gives
// one bare bullet.
TEST_F(WeddingPackageDetailsScreenTests, DetailsBecomeBulletsAtEveryBar) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "* "},
        {"one item", "* one item"},
        {"a|b|c", "* a\n * b\n * c"},
        {"a||b", "* a\n * \n * b"},
        {"a|", "* a\n * "},
        {"line\nbreak | spaced", "* line\nbreak \n *  spaced"},
    };
    for (const auto& [details, shown] : cases) EXPECT_EQ(WeddingPackageDetailsVC::bulleted(details), shown) << details;
}

// Type 2 gives the product heading and type 1 the package heading; type 3 and a missing type keep
// the layout's text. A missing price shows as 0.0.
TEST_F(WeddingPackageDetailsScreenTests, TheHeadingFollowsTheTypeAndArabicAlignsRightWithWesternDigits) {
    struct Case {
        const char* language;
        const char* reply;
        const char* heading;
        const char* price;
        NSTextAlignment alignment;
    };
    const std::vector<Case> cases = {
        {"en", R"({"status": true, "data": {"type": 2, "price": 2500}})", "Product details", "2500.0 EGP",
         NSTextAlignment::left},
        {"en", R"({"status": true, "data": {"type": 3, "price": 2500}})", layoutHeading, "2500.0 EGP", NSTextAlignment::left},
        {"en", R"({"status": true, "data": {}})", layoutHeading, "0.0 EGP", NSTextAlignment::left},
        {"ar", R"({"status": true, "data": {"type": 1, "price": 2500}})", "تفاصيل الباقة", "2500.0 ج.م",
         NSTextAlignment::right},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Set before each screen opens, since the heading, currency and alignment checked below
        // differ by language.
        useLanguage(c.language);
        server.scriptNextReply(packagePath, ScriptedReply::reply(200, c.reply));
        auto screen = open("p");
        EXPECT_EQ(text(screen->packageDetailsTitleLbl), c.heading);
        EXPECT_EQ(text(screen->price), c.price);
        EXPECT_EQ(screen->details.lock()->textAlignment(), c.alignment);
        EXPECT_EQ(screen->about.lock()->textAlignment(), c.alignment);
        nav->popViewController(false);
    }
}

// An unknown id and a price sent as text end alike: the skeletons go, the price stays empty and
// the heading keeps the layout's key.
TEST_F(WeddingPackageDetailsScreenTests, AFailureHidesThePlaceholdersAndKeepsTheLayoutTexts) {
    for (const char* id : {"no-such-package", "hall-gold"}) {
        if (std::string(id) == "hall-gold")
            server.scriptNextReply(packagePath, ScriptedReply::reply(200, R"({"status": true, "data": {"price": "1"}})"));
        auto screen = open(id);
        // Streaming the id names the failing case in the message.
        for (const auto& view : texts(*screen)) EXPECT_FALSE(isSkeletonActive(*view)) << id;
        EXPECT_EQ(text(screen->price), "") << id;
        EXPECT_EQ(text(screen->packageDetailsTitleLbl), layoutHeading) << id;
        nav->popViewController(false);
    }
}

TEST_F(WeddingPackageDetailsScreenTests, InsideASheetTheScreenHandsItsScrollViewToTheSheet) {
    auto pushed = open("hall-silver");
    // Pushed on its own, the screen has no sheet above it.
    EXPECT_EQ(sheetViewController(*pushed), nullptr);
    EXPECT_EQ(text(pushed->packageTitleLbl), "Silver night");

    auto sheet = std::make_shared<quil_platform::SheetViewController>();
    auto inSheet = make("hall-silver");
    sheet->addChild(inSheet);
    // The view is loaded without a push before the sheet is checked.
    inSheet->view();
    EXPECT_EQ(sheetViewController(*inSheet), sheet);
    EXPECT_EQ(sheet->handledScrollView(), inSheet->scrollView.lock());
    drainRequestsAndImages();
    EXPECT_EQ(text(inSheet->packageTitleLbl), "Silver night");
}

}  // namespace
}  // namespace quil
