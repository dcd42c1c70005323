/*
 * Tests the car provider page against scripted sandbox replies. A good reply replaces the header's
 * skeleton placeholders with the provider's values and adds the services tab. Arabic mirrors the
 * layout but keeps Western digits. Failed or undecodable replies leave the placeholders and add no
 * tab. A reply without data shows zeros and empty texts. header lists the six header views whose
 * skeleton state is checked.
 */
#include "CarDetailsFixture.h"

#include "quil/car/branches-tab/CarBranchesViewController.h"
#include "quil/car/brands-tab/CarBrandsViewController.h"
#include "quil/car/contact-tab/CarContactVC.h"
#include "quil/car/services-tab/CarServicesViewController.h"

#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/widgets/CosmosView.h"
#include "platform/widgets/ReadMoreTextView.h"
#include "platform/widgets/SkeletonView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace quil {
namespace {

using sandbox::ScriptedReply;

// The details path for car-001, used both to count requests and to script replies.
constexpr const char* detailsOfFirst = "/CarServices/details/car-001";

class CarDetailsPageTests : public CarDetailsFixture {
protected:
    // The header views that animate a skeleton placeholder until a reply fills them.
    static std::vector<std::shared_ptr<UIView>> header(const CarDetailsViewController& page) {
        return {page.ratingView.lock(), page.avatarImage.lock(), page.nameLabel.lock(),
                page.branchLabel.lock(), page.descText.lock(),   page.rateCount.lock()};
    }
};

TEST_F(CarDetailsPageTests, TheReplyFillsTheHeaderAndBuildsTheServicesTab) {
    auto page = std::make_shared<CarDetailsViewController>();
    CarDetailsConfigurator().configure(page, "car-001");
    // The request goes out only once the pushed page loads, not when it is configured.
    EXPECT_TRUE(requestsTo(detailsOfFirst).empty()) << "configuring sends nothing";
    nav->pushViewController(page, false);
    for (const auto& view : header(*page)) EXPECT_TRUE(isSkeletonAnimated(*view));
    // The page adds a child tab controller only after handling the reply, so waiting for a child
    // means waiting for the reply.
    ASSERT_TRUE(runUntil([&] { return !page->children().empty(); }));
    EXPECT_EQ(requestsTo(detailsOfFirst).size(), 1u);

    for (const auto& view : header(*page)) EXPECT_FALSE(isSkeletonActive(*view));
    // The rating stars are display-only.
    EXPECT_FALSE(page->ratingView.lock()->isUserInteractionEnabled());
    EXPECT_EQ(page->nameLabel.lock()->text(), "Nile Service 1");
    EXPECT_EQ(page->ratingView.lock()->rating(), 4.0);
    EXPECT_EQ(page->rateCount.lock()->text(), "4");
    // The branch count is joined with the "car.branches" string: 2 gives "2 Branches".
    EXPECT_EQ(page->branchLabel.lock()->text(), "2 Branches");
    EXPECT_EQ(page->providerId, "car-001");
    EXPECT_EQ(page->providerImg, "uploads/car/logo-2.png");
    EXPECT_EQ(page->brandType->size(), 3u);
    EXPECT_EQ(page->carContact_->size(), 6u);

    auto about = page->descText.lock();
    // The long about text is cut to two lines with an underlined "Read more" link in the page's
    // link colour.
    EXPECT_TRUE(about->isTrimmed());
    EXPECT_EQ(about->numberOfLines(about->text()), 2);
    EXPECT_EQ(about->shownLink()->string, "Read more");
    EXPECT_EQ(about->shownLink()->foregroundColor, CarDetailsViewController::aboutLinkColor);
    EXPECT_EQ(about->shownLink()->underlineStyle, 1);
    EXPECT_EQ(about->textAlignment(), NSTextAlignment::left);

    const auto services = tabs<CarServicesViewController>(*page);
    ASSERT_EQ(services.size(), 1u);
    EXPECT_EQ(services[0]->carId, "car-001");
    EXPECT_EQ(services[0]->name, "Nile Service 1");
    EXPECT_EQ(services[0]->logoUrl, "uploads/car/logo-2.png");
    EXPECT_EQ(services[0]->services, std::vector<std::string>{"Maintenance"});
    // The services tab's view fills the services container exactly.
    EXPECT_EQ(services[0]->view()->frame(), page->serviceContainerView.lock()->bounds());
    EXPECT_EQ(shownTab(*page), "CarServicesViewController");
    // The logo loads after the reply arrives, so the test waits for it.
    ASSERT_TRUE(runUntil([&] { return page->avatarImage.lock()->image() != nullptr; }));
}

TEST_F(CarDetailsPageTests, ArabicMirrorsThePageAndKeepsWesternDigits) {
    useLanguage("ar");
    auto page = openPage("car-001");
    // The logo sits at the right edge, the name to its left; the services tab's fee to the left.
    EXPECT_EQ(page->avatarImage.lock()->frame().origin.x, 375 - 16 - 72);
    // The logo's x above is 375 − 16 − 72 = 287. The name starts at the 16-point left margin.
    EXPECT_EQ(page->nameLabel.lock()->frame().origin.x, 16);
    auto services = tabs<CarServicesViewController>(*page).at(0);
    EXPECT_EQ(services->adminFeesLbl.lock()->frame().origin.x, 16);
    EXPECT_EQ(page->descText.lock()->textAlignment(), NSTextAlignment::right);
    EXPECT_EQ(page->descText.lock()->shownLink()->string, "اقرأ المزيد");
    // The Arabic label keeps the Western digit 2 and puts the count before "فروع".
    EXPECT_EQ(page->branchLabel.lock()->text(), "2 فروع");
    EXPECT_EQ(page->rateCount.lock()->text(), "4");
}

TEST_F(CarDetailsPageTests, AFailedRequestKeepsThePlaceholdersAndBuildsNothing) {
    // A 500 error, a 200 reply whose fractional rating fails to decode, and a body cut off
    // mid-stream. None of them may fill the header or add a tab.
    for (auto reply : {ScriptedReply::reply(500, R"({"status": false})"),
                       ScriptedReply::reply(200, R"({"status": true, "data": {"rating": 4.5}})"),
                       ScriptedReply::droppedMidBody(R"({"status": true, "data": {"name": "Nile"}})")}) {
        server.scriptNextReply(detailsOfFirst, reply);
        auto page = pushPage("car-001");
        // Lets every request and image load finish before checking that nothing was built.
        drainRequestsAndImages();
        EXPECT_TRUE(page->children().empty());
        for (const auto& view : header(*page)) EXPECT_TRUE(isSkeletonAnimated(*view));
        // Choosing segment 2 still creates a branches tab, but with no branch list.
        page->tabSegment.lock()->simulateSegmentChange(2);
        auto branches = tabs<CarBranchesViewController>(*page);
        ASSERT_EQ(branches.size(), 1u);
        EXPECT_FALSE(branches[0]->branches);
        // Pops the page so the next reply is checked against a freshly pushed page.
        nav->popViewController(false);
    }
}

TEST_F(CarDetailsPageTests, AReplyWithoutDataShowsZerosAndEmptyTexts) {
    // car-031 is the sandbox provider whose reply carries no data.
    auto page = openPage("car-031");
    EXPECT_EQ(page->nameLabel.lock()->text(), "");
    EXPECT_EQ(page->rateCount.lock()->text(), "0");
    EXPECT_EQ(page->branchLabel.lock()->text(), "0 Branches");
    EXPECT_EQ(page->providerId, "");
    EXPECT_EQ(page->descText.lock()->text(), "");
    EXPECT_FALSE(isSkeletonActive(*page->nameLabel.lock()));
    const auto services = tabs<CarServicesViewController>(*page);
    ASSERT_EQ(services.size(), 1u);
    // The services tab gets the configured id even though the reply supplies none.
    EXPECT_EQ(services[0]->carId, "car-031");
    EXPECT_EQ(services[0]->services, std::vector<std::string>{});
    ASSERT_TRUE(page->CarBranch);
    EXPECT_TRUE(page->CarBranch->empty());
    ASSERT_TRUE(runUntil([&] { return page->avatarImage.lock()->image() != nullptr; }));
    // Without a logo URL, the avatar falls back to the bundled carAvatar image.
    EXPECT_EQ(page->avatarImage.lock()->image()->name(), "carAvatar");
}

}  // namespace
}  // namespace quil
