#pragma once

// The provider page every vertical shows (a header over a bar of tabs, one container per tab),
// tested once for each vertical. A vertical's test folder instantiates the suites with its page
// shape, a struct naming
//   Fixture            its provider-page fixture (a ProviderPageFixture),
//   firstId            the sandbox's provider whose page the tests open,
//   segmentCases()     what the bar shows and builds in each language,
//   expectTabsFilled(page)  what the tabs it built hold,
//   detailsPath(id)    the path a page's request goes to,
//   idOfRound(round)   the sandbox's providers to push, round after round,
//   everySegment       the segments to choose to build every tab.
// A page whose services tab holds the instalment calculator (car, finishing) also takes the
// rebuild suite; its shape names besides
//   ServicesTab, ContactsTab, contacts(tab)  its tab classes and the contacts tab's list,
//   servicesTabName    the services tab's class name,
//   underlineUnderSecond  where the underline sits under the second segment,
//   contactSegment     the contacts tab's segment,
//   expectSecondTabEmpty(page)  that the second tab, built before the reply, has nothing yet.
// Include this header in one file of a test program only.

#include "quil/ui/TextFieldDesignable.h"

#include "tests/support/ProviderPageTabs.h"

#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace quil {

// A segment chosen and what it leads to.
struct SegmentStep {
    int segment;
    double underlineX;
    const char* tab;  // the class of the tab shown
};

// The bar in one language: where the underline starts, the titles, and the segments chosen.
struct SegmentCase {
    const char* language;
    double startX;  // the first place is cut to whole points
    std::vector<std::string> titles;
    std::vector<SegmentStep> steps;
};

template <typename Shape>
class ProviderPageTests : public Shape::Fixture {};

TYPED_TEST_SUITE_P(ProviderPageTests);

TYPED_TEST_P(ProviderPageTests, SegmentsBuildTheirTabAndMoveTheUnderlineInBothLanguages) {
    for (const auto& c : TypeParam::segmentCases()) {
        SCOPED_TRACE(c.language);
        this->useLanguage(c.language);
        auto page = this->openPage(TypeParam::firstId);
        auto control = page->tabSegment.lock();
        EXPECT_EQ(this->underlineX(*page), c.startX);
        for (std::size_t segment = 0; segment < c.titles.size(); ++segment)
            EXPECT_EQ(control->titleForSegment(static_cast<int>(segment)), c.titles[segment]);
        for (const auto& step : c.steps) {
            SCOPED_TRACE(step.segment);
            control->simulateSegmentChange(step.segment);
            EXPECT_EQ(this->underlineX(*page), step.underlineX);
            EXPECT_EQ(this->shownTab(*page), step.tab);
        }
        EXPECT_EQ(page->children().size(), 1 + c.steps.size()) << "the reply's tab and one per switch";
        TypeParam::expectTabsFilled(*page);
        this->nav->popViewController(false);
    }
}

REGISTER_TYPED_TEST_SUITE_P(ProviderPageTests, SegmentsBuildTheirTabAndMoveTheUnderlineInBothLanguages);

template <typename Shape>
class ProviderPageLifetimeTests : public Shape::Fixture {};

TYPED_TEST_SUITE_P(ProviderPageLifetimeTests);

TYPED_TEST_P(ProviderPageLifetimeTests, PushedAndPoppedTwoHundredTimesNothingOutlivesThePage) {
    const std::string detailsOfFirst = TypeParam::detailsPath(TypeParam::firstId);
    std::vector<std::weak_ptr<UIViewController>> pages;
    std::vector<std::weak_ptr<UIView>> views;
    for (int round = 0; round < 200; ++round) {
        auto page = this->pushPage(TypeParam::idOfRound(round));
        pages.push_back(page);
        views.push_back(page->view());
        page.reset();
        this->nav->popViewController(false);
    }
    for (std::size_t index = 0; index < pages.size(); ++index) {
        ASSERT_TRUE(pages[index].expired()) << "page of round " << index;
        ASSERT_TRUE(views[index].expired()) << "view of round " << index;
    }
    // Nobody would read the 200 replies: the requests stop before they are sent.
    this->drainRequestsAndImages();
    EXPECT_EQ(this->requestsTo(detailsOfFirst).size(), 0u);

    // A page that received its reply and built every tab goes with all of them; a late details
    // reply and the tabs' late plan replies are dropped too.
    std::vector<std::weak_ptr<UIViewController>> children;
    {
        auto page = this->openPage(TypeParam::firstId);
        for (int segment : TypeParam::everySegment) page->tabSegment.lock()->simulateSegmentChange(segment);
        for (const auto& child : page->children()) children.push_back(child);
        this->nav->popViewController(false);
    }
    for (const auto& child : children) EXPECT_TRUE(child.expired());
    this->server.scriptNextReply(detailsOfFirst, sandbox::ScriptedReply::reply(200, R"({"status": false})")
                                                     .delayedBy(std::chrono::milliseconds(100)));
    std::weak_ptr<UIViewController> late;
    this->server.clearRequests();
    {
        auto page = this->pushPage(TypeParam::firstId);
        late = page;
        // The page leaves while the server still holds its request.
        ASSERT_TRUE(this->runUntil([&] { return this->requestsTo(detailsOfFirst).size() == 1u; }));
        this->nav->popViewController(false);
    }
    EXPECT_TRUE(late.expired());
    this->drainRequestsAndImages();
}

REGISTER_TYPED_TEST_SUITE_P(ProviderPageLifetimeTests, PushedAndPoppedTwoHundredTimesNothingOutlivesThePage);

template <typename Shape>
class ProviderPageRebuildTests : public Shape::Fixture {};

TYPED_TEST_SUITE_P(ProviderPageRebuildTests);

TYPED_TEST_P(ProviderPageRebuildTests, TabsPileUpAndEachIsBuiltFromTheValuesOfItsMoment) {
    using ServicesTab = typename TypeParam::ServicesTab;
    auto page = this->pushPage(TypeParam::firstId);
    auto control = page->tabSegment.lock();
    // Chosen before the reply: the second tab has nothing yet.
    control->simulateSegmentChange(1);
    TypeParam::expectSecondTabEmpty(*page);
    // The reply builds and shows the services tab; the selection and the underline stay.
    ASSERT_TRUE(this->runUntil([&] { return !tabs<ServicesTab>(*page).empty(); }));
    EXPECT_EQ(this->shownTab(*page), TypeParam::servicesTabName);
    EXPECT_EQ(control->selectedSegmentIndex(), 1);
    EXPECT_EQ(this->underlineX(*page), TypeParam::underlineUnderSecond);

    // A second services tab starts afresh: nothing typed into the first reaches it.
    tabs<ServicesTab>(*page)[0]->totalAmountTxt.lock()->simulateTyping("1000");
    control->simulateSegmentChange(TypeParam::contactSegment);
    control->simulateSegmentChange(0);
    const auto services = tabs<ServicesTab>(*page);
    ASSERT_EQ(services.size(), 2u);
    EXPECT_EQ(services[1]->totalCostVal, 0);
    EXPECT_EQ(services[1]->totalAmountTxt.lock()->text(), "");
    auto container = page->serviceContainerView.lock();
    ASSERT_EQ(container->subviews().size(), 2u);
    EXPECT_EQ(container->subviews()[0], services[0]->view());
    EXPECT_EQ(container->subviews()[1], services[1]->view()) << "the newer tab lies on top";
    EXPECT_EQ(TypeParam::contacts(*tabs<typename TypeParam::ContactsTab>(*page).at(0))->size(), 6u);
    EXPECT_EQ(page->children().size(), 4u);
}

REGISTER_TYPED_TEST_SUITE_P(ProviderPageRebuildTests, TabsPileUpAndEachIsBuiltFromTheValuesOfItsMoment);

}  // namespace quil
