/*
 * Tests the finishing provider details page end to end inside the fixture's navigation stack and
 * sandbox server. Each test configures or opens a page for a provider id, and the page's request
 * goes out only once it is pushed. The test then pumps the run loop until the reply has filled the
 * header and added the services tab as a child. They check the header's skeleton placeholders and
 * texts, the image slideshow, the services tab built from the reply, Arabic layout, failed replies
 * and odd ids. The fixture's `nav`, `server` and request log are shared by every step.
 */
#include "FinishingPageFixture.h"

#include "quil/finishing/provider-page/branches-tab/FinishingBranchesViewController.h"
#include "quil/finishing/provider-page/contact-tab/FinishingContactVC.h"
#include "quil/finishing/provider-page/services-tab/FinishingServicesViewController.h"
#include "quil/ui/TextFieldDesignable.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/widgets/FullScreenSlideshowViewController.h"
#include "platform/widgets/ImageSlideshow.h"
#include "platform/widgets/ReadMoreTextView.h"
#include "platform/widgets/SDWebImageSource.h"
#include "platform/widgets/SkeletonView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

using sandbox::ScriptedReply;

// Request path for provider fin-101; `requestsTo` returns the recorded requests made to it.
constexpr const char* detailsOfFirst = "/Finishing/details/fin-101";

class FinishingDetailsPageTests : public FinishingPageFixture {
protected:
    // Locks the five header views the page holds weakly, so they stay alive while a test checks
    // skeleton state or text on each one.
    static std::vector<std::shared_ptr<UIView>> header(const FinishingDetailsViewController& page) {
        return {page.avatarImage.lock(), page.nameLabel.lock(), page.branchLabel.lock(), page.descText.lock(),
                page.rateCount.lock()};
    }
};

TEST_F(FinishingDetailsPageTests, TheReplyFillsTheHeaderAndBuildsTheServicesTabFromIt) {
    auto page = std::make_shared<FinishingDetailsViewController>();
    // Configuring only stores the id on the page; the check below shows no request is sent before
    // the push.
    FinishingDetailsConfigurator().configure(page, "fin-101");
    EXPECT_EQ(page->configuredProviderId(), "fin-101");
    EXPECT_TRUE(requestsTo(detailsOfFirst).empty()) << "configuring sends nothing";
    nav->pushViewController(page, false);
    // Until a reply arrives, every header view shows a running skeleton animation.
    for (const auto& view : header(*page)) EXPECT_TRUE(isSkeletonAnimated(*view));
    // The services tab is added as a child only after a successful reply, so waiting for a child
    // means the reply has been applied; ASSERT stops the test if it never happens.
    ASSERT_TRUE(runUntil([&] { return !page->children().empty(); }));
    // One push sends exactly one request.
    EXPECT_EQ(requestsTo(detailsOfFirst).size(), 1u);

    for (const auto& view : header(*page)) EXPECT_FALSE(isSkeletonActive(*view));
    EXPECT_EQ(page->nameLabel.lock()->text(), "Bright Painting Co");
    EXPECT_EQ(page->rateCount.lock()->text(), "4.5");
    // The count comes from the three branches in the sandbox reply, the same list checked on
    // `finishingBranch` below.
    EXPECT_EQ(page->branchLabel.lock()->text(), "3 Branches");
    EXPECT_EQ(page->providerId, "fin-101");
    EXPECT_EQ(page->providerImg, "uploads/categories/finishing.png");
    EXPECT_EQ(page->finishingContacts_->size(), 6u);
    EXPECT_EQ(page->finishingBranch->size(), 3u);

    auto about = page->descText.lock();
    // The long description is trimmed to two lines and shows an underlined Read more link
    // (underline style 1) in the page's `aboutLinkColor`.
    EXPECT_TRUE(about->isTrimmed());
    EXPECT_EQ(about->numberOfLines(about->text()), 2);
    EXPECT_EQ(about->shownLink()->string, "Read more");
    EXPECT_EQ(about->shownLink()->foregroundColor, FinishingDetailsViewController::aboutLinkColor);
    EXPECT_EQ(about->shownLink()->underlineStyle, 1);
    EXPECT_EQ(about->attributedReadLessText()->string, "Read less");
    EXPECT_EQ(about->textAlignment(), NSTextAlignment::left);

    // `tabs<T>` collects the page's children of type T; a full reply builds exactly one services
    // tab, holding the provider's id, name, logo, type, cost and packages.
    const auto services = tabs<FinishingServicesViewController>(*page);
    ASSERT_EQ(services.size(), 1u);
    EXPECT_EQ(services[0]->finishId, "fin-101");
    EXPECT_EQ(services[0]->name, "Bright Painting Co");
    EXPECT_EQ(services[0]->logoUrl, "uploads/categories/finishing.png");
    EXPECT_EQ(services[0]->providerType, 0);
    EXPECT_EQ(services[0]->totalProviderCost, 2500.5);
    ASSERT_TRUE(services[0]->packagesCVData);
    EXPECT_EQ(services[0]->packagesCVData->size(), 3u);
    // The services tab's view fills the container view's bounds, and it is the tab shown by
    // default.
    EXPECT_EQ(services[0]->view()->frame(), page->serviceContainerView.lock()->bounds());
    EXPECT_EQ(shownTab(*page), "FinishingServicesViewController");
    EXPECT_EQ(services[0]->avilablePackageProductLabel.lock()->text(), "Available packages");
    // The avatar image loads after the texts, so the test waits for it separately.
    ASSERT_TRUE(runUntil([&] { return page->avatarImage.lock()->image() != nullptr; }));
}

TEST_F(FinishingDetailsPageTests, TheSlideshowShowsTheImagesInReplyOrderAndOpensFullScreen) {
    auto page = openPage("fin-101");
    auto slider = page->imageSliderView.lock();
    std::vector<std::string> addresses;
    // Collects the slide addresses in slider order, which must match the order of the reply's
    // image list.
    for (const auto& source : page->sliderImgArr) addresses.push_back(source->url().absoluteString());
    // Two slashes between the asset host and the path; the path with a space is encoded.
    const std::string assets = ImageShowing::assetBaseURL() + "/";
    EXPECT_EQ(addresses, (std::vector<std::string>{assets + "uploads/cart/kitchen.png",
                                                   assets + "uploads/finishing/front%20room.png",
                                                   assets + "uploads/categories/finishing.png"}));
    EXPECT_EQ(slider->numberOfPages(), 3);
    EXPECT_EQ(slider->contentScaleMode(), UIViewContentMode::scaleAspectFill);
    // Tapping the slider presents a full-screen viewer on the page; its close button dismisses it
    // again.
    slider->simulateTap();
    auto viewer = std::dynamic_pointer_cast<quil_platform::FullScreenSlideshowViewController>(page->presentedViewController());
    ASSERT_NE(viewer, nullptr);
    viewer->closeButton()->simulateTap();
    EXPECT_FALSE(page->presentedViewController());

    // No images, or an empty list: a slideshow without slides that still opens.
    for (const char* id : {"fin-107", "fin-103"}) {
        auto bare = openPage(id);
        EXPECT_TRUE(bare->sliderImgArr.empty()) << id;
        EXPECT_EQ(bare->imageSliderView.lock()->numberOfPages(), 0) << id;
    }
}

// fin-101, fin-102 and fin-103 cover product types 0, 1 and 2; only the type 2 provider has no
// packages and a formatted cost text, "12,500".
TEST_F(FinishingDetailsPageTests, EachProductTypeReachesItsServicesTab) {
    struct Case {
        const char* id;
        std::int64_t type;
        std::size_t packages;
        const char* cost;
    };
    for (const Case& c : {Case{"fin-101", 0, 3, ""}, Case{"fin-102", 1, 2, ""}, Case{"fin-103", 2, 0, "12,500"}}) {
        SCOPED_TRACE(c.id);
        auto page = openPage(c.id);
        auto services = tabs<FinishingServicesViewController>(*page).at(0);
        EXPECT_EQ(page->providerType_, c.type);
        EXPECT_EQ(services->packagesCVData->size(), c.packages);
        // An unset label text counts as empty, so types 0 and 1 expect no cost text.
        EXPECT_EQ(services->totalProviderCostLabel.lock()->text().value_or(""), c.cost);
        // Popping each page leaves the stack as it was for the next case.
        nav->popViewController(false);
    }
}

TEST_F(FinishingDetailsPageTests, ArabicMirrorsTheHeaderAndKeepsWesternDigitsInTheRating) {
    useLanguage("ar");
    auto page = openPage("fin-101");
    // The expression is 311: in Arabic the avatar moves to the far side while the name label
    // starts at 16.
    EXPECT_EQ(page->avatarImage.lock()->frame().origin.x, 375 - 16 - 48);
    EXPECT_EQ(page->nameLabel.lock()->frame().origin.x, 16);
    auto services = tabs<FinishingServicesViewController>(*page).at(0);
    EXPECT_EQ(services->adminFeesLbl.lock()->frame().origin.x, 16);
    EXPECT_EQ(page->descText.lock()->textAlignment(), NSTextAlignment::right);
    EXPECT_EQ(page->descText.lock()->shownLink()->string, "اقرأ المزيد");
    EXPECT_EQ(page->branchLabel.lock()->text(), "3 فروع");
    // The rating keeps Western digits even though the other header and tab texts are localized.
    EXPECT_EQ(page->rateCount.lock()->text(), "4.5");
    EXPECT_EQ(services->avilablePackageProductLabel.lock()->text(), "الباقات المتاحة");
}

// Covers a reply that fails to decode, a 404, a status false reply, a body that is not JSON and a
// body cut off partway. After each one the header keeps its running skeletons, the name stays
// empty and no tab is built from the reply.
TEST_F(FinishingDetailsPageTests, AFailedRequestKeepsThePlaceholdersAndBuildsNothing) {
    struct Case {
        const char* id;
        std::optional<ScriptedReply> reply;
    };
    const std::vector<Case> cases = {
        {"fin-104", std::nullopt},  // the sandbox's page without its required "categoryId"
        {"fin-999", std::nullopt},  // 404
        {"fin-101", ScriptedReply::reply(200, R"({"status": false, "message": "closed"})")},
        {"fin-101", ScriptedReply::reply(200, "not json")},
        {"fin-101", ScriptedReply::droppedMidBody(R"({"status": true, "data": {"name": "Nile"}})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Only cases with a scripted reply override the next response on that path; the others get
        // the sandbox's own reply for their id.
        if (c.reply) server.scriptNextReply(std::string("/Finishing/details/") + c.id, *c.reply);
        auto page = pushPage(c.id);
        // Lets the reply and any image loads finish before the checks, so nothing arrives late.
        drainRequestsAndImages();
        EXPECT_TRUE(page->children().empty());
        for (const auto& view : header(*page)) EXPECT_TRUE(isSkeletonAnimated(*view));
        EXPECT_EQ(page->nameLabel.lock()->text().value_or(""), "");
        // Picking segment 2 still creates a contact tab, but its contact list stays unset because
        // no reply filled it.
        page->tabSegment.lock()->simulateSegmentChange(2);
        auto contacts = tabs<FinishingContactVC>(*page);
        ASSERT_EQ(contacts.size(), 1u);
        EXPECT_FALSE(contacts[0]->finishingContacts);
        nav->popViewController(false);
    }
}

// The id holds a space, a slash and a question mark. Either the raw or the percent-encoded path
// may be recorded, but exactly one request in total must be sent. No tab is built from its reply.
TEST_F(FinishingDetailsPageTests, AnIdIsSentAsOnePathSegment) {
    auto page = pushPage("fin 1/2?x");
    drainRequestsAndImages();
    EXPECT_EQ(requestsTo("/Finishing/details/fin 1/2?x").size() + requestsTo("/Finishing/details/fin%201%2F2%3Fx").size(),
              1u);
    EXPECT_TRUE(page->children().empty());
}

TEST_F(FinishingDetailsPageTests, MissingTextsShowEmptyAndAMissingLogoShowsThePlaceholder) {
    auto page = openPage("fin-107");
    EXPECT_EQ(page->descText.lock()->text(), "");
    // A provider with no about text still gets the two-line limit and the Read more link text.
    EXPECT_TRUE(page->descText.lock()->shouldTrim()) << "the read-more settings still apply";
    EXPECT_EQ(page->descText.lock()->maximumNumberOfLines(), 2);
    EXPECT_EQ(page->descText.lock()->attributedReadMoreText()->string, "Read more");
    auto noBranches = openPage("fin-106");
    // With zero branches the label reads "0 Branches", and the list is present but empty rather
    // than unset.
    EXPECT_EQ(noBranches->branchLabel.lock()->text(), "0 Branches");
    ASSERT_TRUE(noBranches->finishingBranch);
    EXPECT_TRUE(noBranches->finishingBranch->empty());
    auto withoutLogo = openPage("fin-108");
    // Without a logo URL the avatar falls back to the bundled finishingAvatar image, which also
    // appears asynchronously.
    ASSERT_TRUE(runUntil([&] { return withoutLogo->avatarImage.lock()->image() != nullptr; }));
    EXPECT_EQ(withoutLogo->avatarImage.lock()->image()->name(), "finishingAvatar");
}

}  // namespace
}  // namespace quil
