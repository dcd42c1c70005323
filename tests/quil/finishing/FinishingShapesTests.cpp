/*
 * Plugs the finishing provider page and the finishing home into the typed test suites every
 * vertical shares. Each shape struct gives a suite the fixture and screen types to use, along with
 * the values it expects: request paths, ids, the segment order, underline positions and the title.
 * The INSTANTIATE lines at the end run each shared suite once with these shapes, under the prefix
 * "Finishing".
 */
#include "FinishingPageFixture.h"
#include "FinishingScreenFixture.h"

#include "quil/finishing/provider-page/branches-tab/FinishingBranchesViewController.h"
#include "quil/finishing/provider-page/contact-tab/FinishingContactVC.h"
#include "quil/finishing/provider-page/services-tab/FinishingServicesViewController.h"
#include "quil/finishing/home/FinishingCategoryPresenter.h"
#include "quil/finishing/home/FinishingCategoryVC.h"
#include "quil/finishing/home/FinishingCollectionCell.h"
#include "quil/finishing/home/FinishingTVCell.h"

#include "tests/quil/verticals/ProviderPageTests.h"
#include "tests/quil/verticals/ProviderTabsTests.h"
#include "tests/quil/verticals/StripHomeTests.h"
#include "tests/support/StripHomeFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

// The finishing provider page as the tests every vertical's page shares see it.
struct FinishingPageShape {
    using Fixture = FinishingPageFixture;
    using BranchesTab = FinishingBranchesViewController;
    using ContactsTab = FinishingContactVC;
    using ServicesTab = FinishingServicesViewController;

    static constexpr const char* servicesTabName = "FinishingServicesViewController";
    // On a 375-point screen split into three 125-point segments, the underline under the second
    // segment starts at 125.
    static constexpr double underlineUnderSecond = 125;
    // The contact tab is the third segment, index 2.
    static constexpr int contactSegment = 2;

    // The branches tab has no list.
    static void expectSecondTabEmpty(const FinishingDetailsViewController& page) {
        // Exactly one branches tab exists, and its branches stay unset until a reply fills them.
        auto early = tabs<FinishingBranchesViewController>(page);
        ASSERT_EQ(early.size(), 1u);
        EXPECT_FALSE(early[0]->branches);
    }

    static constexpr const char* firstId = "fin-101";
    // The order in which the shared tests press the segments: branches, then contact, then
    // services.
    static constexpr int everySegment[] = {1, 2, 0};

    static std::string detailsPath(const std::string& id) { return "/Finishing/details/" + id; }
    // Cycles through fin-101 to fin-109; for example, round 9 gives 1 + 0, which is "fin-101"
    // again.
    static std::string idOfRound(int round) { return "fin-10" + std::to_string(1 + round % 9); }
    // Returns a reference, so the shared tests work on the tab's own list.
    static std::optional<std::vector<ServiceContacts>>& contacts(FinishingContactVC& tab) {
        return tab.finishingContacts;
    }

    // 375 points in three segments of 125.
    static std::vector<SegmentCase> segmentCases() {
        // In English the row starts at x 0. In Arabic it is mirrored, so the underline starts at
        // 250 and services sits on the right. Each entry pairs a segment with its underline x and
        // the tab class it shows.
        return {
            {"en", 0, {"Services", "Branches", "Contact us"},
             {{2, 250, "FinishingContactVC"}, {1, 125, "FinishingBranchesViewController"},
              {0, 0, "FinishingServicesViewController"}}},
            {"ar", 250, {"الخدمات", "فروع", "تواصل معنا"},
             {{2, 0, "FinishingContactVC"}, {1, 125, "FinishingBranchesViewController"},
              {0, 250, "FinishingServicesViewController"}}},
        };
    }

    static void expectTabsFilled(const FinishingDetailsViewController& page) {
        // The counts the page's replies produce: six contacts and three branches.
        EXPECT_EQ(tabs<FinishingContactVC>(page).at(0)->finishingContacts->size(), 6u);
        EXPECT_EQ(tabs<FinishingBranchesViewController>(page).at(0)->branches->size(), 3u);
    }
};

// The finishing home as the tests every vertical's strip home shares see it.
struct FinishingHomeShape {
    using Fixture = StripHomeFixture<FinishingScreenFixture, FinishingCategoryVC, FinishingCategoryPresenter,
                                   FinishingTVCell, FinishingCollectionCell>;

    static constexpr const char* categoriesPath = "/Finishing/FinishingCategories";
    static constexpr const char* title = "Home finishing";
    // The first page request asks for page 1 with ten items.
    static constexpr const char* firstQuery = "page=1&pageSize=10";
    static constexpr int rowsAfterSecondPage = 13;
    // A reply with status false, for the shared suite's failure path.
    static constexpr const char* failedReply = R"({"status": false, "message": "busy"})";
    static constexpr bool footerAlwaysThere = false;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Finishing, ProviderPageTests, FinishingPageShape);
INSTANTIATE_TYPED_TEST_SUITE_P(Finishing, ProviderPageLifetimeTests, FinishingPageShape);
INSTANTIATE_TYPED_TEST_SUITE_P(Finishing, ProviderPageRebuildTests, FinishingPageShape);
INSTANTIATE_TYPED_TEST_SUITE_P(Finishing, ProviderTabsTests, FinishingPageShape);
INSTANTIATE_TYPED_TEST_SUITE_P(Finishing, StripHomeTests, FinishingHomeShape);

}  // namespace
}  // namespace quil
