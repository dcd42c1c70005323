#include "WeddingDetailsFixture.h"
#include "WeddingScreenFixture.h"

#include "quil/wedding/branches-tab/WeddingBranchesViewController.h"
#include "quil/wedding/contact-tab/WeddingContactUsViewController.h"
#include "quil/wedding/home/WeddingCategoryCollectionCell.h"
#include "quil/wedding/home/WeddingCategoryPresenter.h"
#include "quil/wedding/home/WeddingCategoryVC.h"
#include "quil/wedding/home/WeddingServiceTVCell.h"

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

// The wedding provider page as the tests every vertical's page shares see it.
struct WeddingPageShape {
    using Fixture = WeddingDetailsFixture;
    using BranchesTab = WeddingBranchesViewController;
    using ContactsTab = WeddingContactUsViewController;

    static constexpr const char* firstId = "wed-101";
    static constexpr int everySegment[] = {1, 2, 0};

    // The id goes in the query.
    static std::string detailsPath(const std::string&) { return "/Wedding/details"; }
    static std::string idOfRound(int round) { return "wed-10" + std::to_string(1 + round % 9); }

    static std::optional<std::vector<ServiceContacts>>& contacts(WeddingContactUsViewController& tab) {
        return tab.weddingContact;
    }

    // 375 points in three segments of 125.
    static std::vector<SegmentCase> segmentCases() {
        return {
            {"en", 0, {"Services", "Branches", "Contact us"},
             {{2, 250, "WeddingContactUsViewController"}, {1, 125, "WeddingBranchesViewController"},
              {0, 0, "WeddingServiceViewController"}}},
            {"ar", 250, {"الخدمات", "الفروع", "تواصل معنا"},
             {{2, 0, "WeddingContactUsViewController"}, {1, 125, "WeddingBranchesViewController"},
              {0, 250, "WeddingServiceViewController"}}},
        };
    }

    static void expectTabsFilled(const WeddingDetialsViewController& page) {
        EXPECT_EQ(tabs<WeddingContactUsViewController>(page).at(0)->weddingContact->size(), 6u);
        EXPECT_EQ(tabs<WeddingBranchesViewController>(page).at(0)->branches->size(), 3u);
    }
};

// The wedding home as the tests every vertical's strip home shares see it.
struct WeddingHomeShape {
    using Fixture = StripHomeFixture<WeddingScreenFixture, WeddingCategoryVC, WeddingCategoryPresenter,
                                   WeddingServiceTVCell, WeddingCategoryCollectionCell>;

    static constexpr const char* categoriesPath = "/Wedding/WeddingCategoriesWithFeatured";
    static constexpr const char* title = "Wedding services";
    static constexpr const char* firstQuery = "MainCategoryId=11&page=1&pageSize=10";
    static constexpr int rowsAfterSecondPage = 13;
    static constexpr const char* failedReply = R"({"status": false, "message": "busy"})";
    static constexpr bool footerAlwaysThere = false;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Wedding, ProviderPageTests, WeddingPageShape);
INSTANTIATE_TYPED_TEST_SUITE_P(Wedding, ProviderPageLifetimeTests, WeddingPageShape);
INSTANTIATE_TYPED_TEST_SUITE_P(Wedding, ProviderTabsTests, WeddingPageShape);
INSTANTIATE_TYPED_TEST_SUITE_P(Wedding, StripHomeTests, WeddingHomeShape);

}  // namespace

// The wedding services tab chooses packages and an own budget instead of the plain calculator the
// rebuild suite types into; its own tests cover it.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ProviderPageRebuildTests);

}  // namespace quil
