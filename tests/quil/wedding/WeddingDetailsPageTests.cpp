/*
 * Tests the wedding provider page against sandbox and scripted replies: the header and skeletons,
 * the image slideshow and its full-screen viewer, Arabic mirroring, tabs built before and after
 * the reply, failed or empty replies, and the branches and contact tabs with the links they open.
 * Each test pushes or opens a page through the fixture, waits for the reply with `runUntil` or
 * `drainRequestsAndImages`, and then reads the page's outlets and child tab controllers.
 */
#include "WeddingDetailsFixture.h"

#include "quil/ui/CarBranchCell.h"
#include "quil/ui/ContactUsCell.h"
#include "quil/wedding/branches-tab/WeddingBranchesViewController.h"
#include "quil/wedding/contact-tab/WeddingContactUsViewController.h"
#include "quil/wedding/services-tab/WeddingServiceViewController.h"

#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/widgets/DLRadioButton.h"
#include "platform/widgets/FullScreenSlideshowViewController.h"
#include "platform/widgets/ImageSlideshow.h"
#include "platform/widgets/ReadMoreTextView.h"
#include "platform/widgets/SDWebImageSource.h"
#include "platform/widgets/SkeletonView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quil {
namespace {

using sandbox::ScriptedReply;

// The one path the page requests; the query and scripted-reply checks all use it.
constexpr const char* detailsPath = "/Wedding/details";

class WeddingDetailsPageTests : public WeddingDetailsFixture {
protected:
    // The six header views that show skeletons while the reply is pending.
    static std::vector<std::shared_ptr<UIView>> header(const WeddingDetialsViewController& page) {
        return {page.imageSliderView.lock(), page.avatarImage.lock(), page.nameLabel.lock(),
                page.branchLabel.lock(),     page.descText.lock(),    page.rateCount.lock()};
    }

    // The title and description of every row of a tab's table.
    template <typename Cell>
    static std::vector<std::string> rows(UITableView& table) {
        // Layout first, so every row in section 0 has a cell to read; other sections are not read.
        table.layoutIfNeeded();
        std::vector<std::string> texts;
        for (int row = 0; row < table.numberOfRows(0); ++row) {
            auto cell = std::dynamic_pointer_cast<Cell>(table.cellForRow(IndexPath::forRow(row)));
            // A row whose cell is not `Cell` shows as "?", so a wrong cell type shows up in the
            // comparison instead of crashing.
            if (!cell) {
                texts.push_back("?");
                continue;
            }
            texts.push_back(cell->titleLabel.lock()->text().value_or("") + " | " +
                            cell->descLabel.lock()->text().value_or(""));
        }
        return texts;
    }
};

TEST_F(WeddingDetailsPageTests, TheReplyFillsTheHeaderAndBuildsTheServicesTabFromIt) {
    auto page = makeWeddingDetails("wed-101", 1);
    // Building a page sends no request; only pushing it does.
    EXPECT_TRUE(requestsTo(detailsPath).empty()) << "configuring sends nothing";
    nav->pushViewController(page, false);
    for (const auto& view : header(*page)) EXPECT_TRUE(isSkeletonAnimated(*view));
    // A child tab appears only once the reply has been handled, so this also waits for the
    // request.
    ASSERT_TRUE(runUntil([&] { return !page->children().empty(); }));
    ASSERT_EQ(requestsTo(detailsPath).size(), 1u);
    EXPECT_EQ(queriesTo(detailsPath)[0], "CategoryId=1&id=wed-101");

    for (const auto& view : header(*page)) EXPECT_FALSE(isSkeletonActive(*view));
    EXPECT_EQ(page->nameLabel.lock()->text(), "Royal Halls");
    EXPECT_EQ(page->rateCount.lock()->text(), "4");
    // The branch count comes first, followed by the localized "car.branches" word.
    EXPECT_EQ(page->branchLabel.lock()->text(), "3 Branches");
    EXPECT_EQ(page->providerId, "wed-101");
    EXPECT_EQ(page->providerImg, "uploads/wedding/hall.png");
    EXPECT_EQ(page->type, WeddingDetailsType::Package);
    auto about = page->descText.lock();
    // The about text is longer than its trimmed height, so the "Read more" link shows in the
    // page's link colour.
    EXPECT_TRUE(about->isTrimmed());
    EXPECT_EQ(about->shownLink()->string, "Read more");
    EXPECT_EQ(about->shownLink()->foregroundColor, WeddingDetialsViewController::aboutLinkColor);
    EXPECT_EQ(about->textAlignment(), NSTextAlignment::left);

    const auto services = tabs<WeddingServiceViewController>(*page);
    ASSERT_EQ(services.size(), 1u);
    EXPECT_EQ(services[0]->providerId, "wed-101");
    EXPECT_EQ(services[0]->providerName, "Royal Halls");
    EXPECT_EQ(services[0]->providerImg, "uploads/wedding/hall.png");
    EXPECT_EQ(services[0]->type, WeddingDetailsType::Package);
    ASSERT_TRUE(services[0]->packagesCVData && services[0]->branches);
    EXPECT_EQ(services[0]->packagesCVData->size(), 3u);
    EXPECT_EQ(services[0]->branches->size(), 3u);
    // The tab's view is sized to the services container it is added to.
    EXPECT_EQ(services[0]->view()->frame(), page->serviceContainerView.lock()->bounds());
    EXPECT_EQ(shownTab(*page), "WeddingServiceViewController");
    // The avatar image loads after the reply, so it is waited for last.
    ASSERT_TRUE(runUntil([&] { return page->avatarImage.lock()->image() != nullptr; }));
}

// The address of each slide of a slideshow.
std::vector<std::string> slideAddresses(const ImageSlideshow& slideshow) {
    std::vector<std::string> addresses;
    for (const auto& input : slideshow.images())
        if (auto remote = std::dynamic_pointer_cast<SDWebImageSource>(input)) addresses.push_back(remote->url().absoluteString());
    return addresses;
}

TEST_F(WeddingDetailsPageTests, TheSlideshowShowsEveryImageAndOpensFullScreenOnATap) {
    auto page = openPage("wed-101");
    auto slideshow = page->imageSliderView.lock();
    const std::string assets = server.assetBaseURL();
    EXPECT_EQ(slideAddresses(*slideshow),
              (std::vector<std::string>{assets + "/uploads/wedding/hall.png", assets + "/samples/with%20space.png",
                                        assets + "/uploads/wedding/cake.png", assets + "/uploads/wedding/music.png"}))
        << "two slashes after the asset host; a path with a space percent-encoded";
    // All four image paths are kept in the page as well as in the slideshow.
    EXPECT_EQ(page->sliderImgArr.size(), 4u);
    EXPECT_EQ(slideshow->contentScaleMode(), UIViewContentMode::scaleAspectFill);
    // Each slide is asked of the asset server as written, the extra slash included, when its page
    // or a neighbour is shown.
    auto asked = [&] {
        // Runs pending requests and image loads first, so the list holds every fetch so far.
        drainRequestsAndImages();
        auto paths = server.assetRequests();
        std::sort(paths.begin(), paths.end());
        return paths;
    };
    // The slideshow fetches only the shown slide and its neighbour, while the logo path, written
    // without a leading slash, is requested as a separate asset.
    EXPECT_EQ(asked(), (std::vector<std::string>{"/samples/with%20space.png", "/uploads/wedding/hall.png",
                                                 "uploads/wedding/hall.png"}))
        << "the first slide, its neighbour and the logo";
    slideshow->simulateSwipe(true);
    // Two swipes forward reach the third slide, whose neighbour is the fourth, so all four have
    // now been fetched.
    slideshow->simulateSwipe(true);
    EXPECT_EQ(asked(), (std::vector<std::string>{"/samples/with%20space.png", "/uploads/wedding/cake.png",
                                                 "/uploads/wedding/hall.png", "/uploads/wedding/music.png",
                                                 "uploads/wedding/hall.png"}))
        << "the four slides and the logo";
    slideshow->simulateTap();
    auto viewer = std::dynamic_pointer_cast<quil_platform::FullScreenSlideshowViewController>(page->presentedViewController());
    ASSERT_NE(viewer, nullptr);
    // The viewer gets every slide, not just the ones fetched so far.
    EXPECT_EQ(viewer->inputs().size(), 4u);

    // No images: no slides, and the tap is set up all the same.
    auto bare = openPage("wed-103");
    EXPECT_TRUE(bare->imageSliderView.lock()->images().empty());
    // The one recognizer is the tap that opens the full-screen viewer.
    EXPECT_EQ(bare->imageSliderView.lock()->gestureRecognizers().size(), 1u);
}

TEST_F(WeddingDetailsPageTests, ArabicMirrorsTheHeaderAndRightAlignsTheAbout) {
    useLanguage("ar");
    auto page = openPage("wed-101");
    // In Arabic the avatar sits at the right, 16 in from the 375 edge, and the name lies to its
    // left.
    EXPECT_EQ(page->avatarImage.lock()->frame().maxX(), 375 - 16);
    EXPECT_LT(page->nameLabel.lock()->frame().maxX(), page->avatarImage.lock()->frame().minX());
    EXPECT_EQ(page->descText.lock()->textAlignment(), NSTextAlignment::right);
    EXPECT_EQ(page->descText.lock()->shownLink()->string, "اقرأ المزيد");
    // Arabic puts the count before the localized word, just as English does.
    EXPECT_EQ(page->branchLabel.lock()->text(), "3 فروع");
    // The rating stays in Western digits in Arabic.
    EXPECT_EQ(page->rateCount.lock()->text(), "4");
    // The services tab mirrors too: the package choice on the right, the own budget to its left.
    auto services = tabs<WeddingServiceViewController>(*page).at(0);
    EXPECT_EQ(services->choosePackageOutlet.lock()->frame().maxX(), 375 - 16);
    EXPECT_LT(services->setYourOwnOutlet.lock()->frame().maxX(), services->choosePackageOutlet.lock()->frame().minX());
}

TEST_F(WeddingDetailsPageTests, TabsPileUpAndATabChosenBeforeTheReplyHasNothingYet) {
    // Delaying the reply by 50 ms lets the tab switches below happen before any data arrives.
    server.scriptNextReply(detailsPath, ScriptedReply::reply(200, R"({"status": true, "data": {"id": "wed-7",
        "contacts": [{"value": "0100", "type": 5}], "packages": []}})").delayedBy(std::chrono::milliseconds(50)));
    auto page = pushPage("wed-7");
    auto control = page->tabSegment.lock();
    control->simulateSegmentChange(2);
    auto early = tabs<WeddingContactUsViewController>(*page);
    ASSERT_EQ(early.size(), 1u);
    // A contact tab chosen before the reply has no contacts at all, not an empty list.
    EXPECT_FALSE(early[0]->weddingContact);
    control->simulateSegmentChange(0);
    auto earlyServices = tabs<WeddingServiceViewController>(*page);
    ASSERT_EQ(earlyServices.size(), 1u);
    // A services tab built before the reply uses the defaults: the package type, with the package
    // option selected.
    EXPECT_EQ(earlyServices[0]->type, WeddingDetailsType::Package);
    EXPECT_FALSE(earlyServices[0]->packagesCVData);
    EXPECT_TRUE(earlyServices[0]->isPackageSelected);

    // The reply builds and shows another services tab, on top of the first.
    ASSERT_TRUE(runUntil([&] { return tabs<WeddingServiceViewController>(*page).size() == 2; }));
    const auto services = tabs<WeddingServiceViewController>(*page);
    auto container = page->serviceContainerView.lock();
    ASSERT_EQ(container->subviews().size(), 2u);
    EXPECT_EQ(container->subviews()[1], services[1]->view()) << "the newer tab lies on top";
    // The reply has no type, so the tab gets `NONE`.
    EXPECT_EQ(services[1]->type, WeddingDetailsType::NONE);
    EXPECT_FALSE(services[1]->isPackageSelected) << "an empty package list means an own budget";
    control->simulateSegmentChange(2);
    // The contact tab shown after the reply is the last child and holds the reply's single
    // contact.
    EXPECT_EQ(tabs<WeddingContactUsViewController>(*page).back()->weddingContact->size(), 1u);
    // None of the early tabs are removed from the page's children.
    EXPECT_EQ(page->children().size(), 4u);
}

TEST_F(WeddingDetailsPageTests, AFailureOrAReplyWithoutDataKeepsThePlaceholdersAndBuildsNothing) {
    // A server error, a fractional rating, an out-of-range type, and a reply without data. The
    // records tests show that the middle two fail to decode, so all four leave the page with
    // nothing.
    for (auto reply : {ScriptedReply::reply(500, R"({"status": false})"),
                       ScriptedReply::reply(200, R"({"status": true, "data": {"rating": 4.5}})"),
                       ScriptedReply::reply(200, R"({"status": true, "data": {"type": 4}})"),
                       ScriptedReply::reply(200, R"({"status": true})")}) {
        server.scriptNextReply(detailsPath, reply);
        auto page = pushPage("wed-101");
        drainRequestsAndImages();
        EXPECT_TRUE(page->children().empty());
        for (const auto& view : header(*page)) EXPECT_TRUE(isSkeletonAnimated(*view));
        // Each page is popped before the next reply is scripted, so each scripted reply reaches
        // its own page.
        nav->popViewController(false);
    }
    // The sandbox's provider without data.
    auto page = pushPage("wed-106");
    drainRequestsAndImages();
    EXPECT_TRUE(page->children().empty());
    EXPECT_TRUE(isSkeletonAnimated(*page->nameLabel.lock()));
}

TEST_F(WeddingDetailsPageTests, TheBranchesTabListsEveryBranchAndOpensTheLinksThatParse) {
    auto page = openPage("wed-103");
    page->tabSegment.lock()->simulateSegmentChange(1);
    auto tab = tabs<WeddingBranchesViewController>(*page).at(0);
    auto table = tab->tableView.lock();
    // This provider has five branches that share one name, the sandbox's shared-name case.
    EXPECT_EQ(rows<CarBranchCell>(*table), std::vector<std::string>(5, "Golden Rose Hall Smouha | Smouha"));
    for (int row = 0; row < 5; ++row) {
        auto cell = std::dynamic_pointer_cast<CarBranchCell>(table->cellForRow(IndexPath::forRow(row)));
        // Odd rows have no link, and their location icon is hidden.
        EXPECT_EQ(cell->locImgView.lock()->isHidden(), row % 2 == 1) << row;
    }
    ASSERT_TRUE(table->simulateSelectRow(IndexPath::forRow(1)));
    EXPECT_TRUE(openedLinks().empty()) << "a branch without a link opens nothing";
    ASSERT_TRUE(table->simulateSelectRow(IndexPath::forRow(2)));
    EXPECT_EQ(openedLinks(), std::vector<std::string>{"https://maps.example.com/?q=Smouha"});

    // A tab without branches, or with an absent list, has no rows and no placeholders.
    for (auto branches : {std::optional<std::vector<ServiceBranch>>{}, std::optional(std::vector<ServiceBranch>{})}) {
        auto empty = std::make_shared<WeddingBranchesViewController>();
        empty->branches = branches;
        nav->pushViewController(empty, false);
        empty->tableView.lock()->layoutIfNeeded();
        EXPECT_EQ(empty->tableView.lock()->numberOfRows(0), 0);
        nav->popViewController(false);
    }
}

TEST_F(WeddingDetailsPageTests, TheContactTabShowsEachKindWithItsIconAndLabelAndOpensItsLink) {
    auto page = openPage("wed-101");
    page->tabSegment.lock()->simulateSegmentChange(2);
    auto tab = tabs<WeddingContactUsViewController>(*page).at(0);
    auto table = tab->tableView.lock();
    // Rows come in a fixed order by kind, and each title comes from that kind's localized string.
    EXPECT_EQ(rows<ContactUsCell>(*table),
              (std::vector<std::string>{"Facebook page | https://facebook.com/wed-101",
                                        "Instagram page | https://instagram.com/wed-101", "Web site | www.wed-101.example",
                                        "E-mail | events@wed-101.example", "Telephone | 0220000101",
                                        "Mobile phone | +2011000101"}));
    std::vector<std::string> icons;
    for (int row = 0; row < 6; ++row) {
        auto cell = std::dynamic_pointer_cast<ContactUsCell>(table->cellForRow(IndexPath::forRow(row)));
        EXPECT_FALSE(isCoveredBySkeleton(*cell));
        // The web site row uses the "changeLangProfile" icon, and both phone kinds use
        // "contactsCall".
        icons.push_back(cell->imageIconView.lock()->image()->name());
    }
    EXPECT_EQ(icons, (std::vector<std::string>{"contactsFb", "contactsInsta", "changeLangProfile", "mail",
                                               "contactsCall", "contactsCall"}));
    // Rows are selected out of order, so the links below show how each kind is turned into a link.
    for (int row : {4, 3, 5, 2}) ASSERT_TRUE(table->simulateSelectRow(IndexPath::forRow(row)));
    EXPECT_EQ(openedLinks(), (std::vector<std::string>{"tel://0220000101", "mailto:events@wed-101.example",
                                                       "+2011000101", "www.wed-101.example"}));
}

}  // namespace
}  // namespace quil
