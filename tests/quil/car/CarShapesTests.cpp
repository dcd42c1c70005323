/*
 * Adapts the car screens to the typed suites shared by every vertical. CarPageShape describes the
 * car provider page and CarHomeShape the car services home. The lines at the end run each shared
 * suite with one of them. A shape gives the fixture and tab types, plus the constants and checks
 * the shared tests read: request paths, titles, segment positions and expected counts.
 */
#include "CarDetailsFixture.h"
#include "CarScreenFixture.h"

#include "quil/car/branches-tab/CarBranchesViewController.h"
#include "quil/car/brands-tab/CarBrandsViewController.h"
#include "quil/car/contact-tab/CarContactVC.h"
#include "quil/car/home/CarCategoryCollectionCell.h"
#include "quil/car/home/CarCategoryPresenter.h"
#include "quil/car/home/CarCategoryVC.h"
#include "quil/car/home/CarServiceTVCell.h"
#include "quil/car/services-tab/CarServicesViewController.h"

#include "tests/quil/verticals/ProviderPageTests.h"
#include "tests/quil/verticals/ProviderTabsTests.h"
#include "tests/quil/verticals/StripHomeTests.h"
#include "tests/support/StripHomeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quil {
namespace {

// The car provider page as the tests every vertical's page shares see it.
struct CarPageShape {
    using Fixture = CarDetailsFixture;
    using BranchesTab = CarBranchesViewController;
    using ContactsTab = CarContactVC;
    using ServicesTab = CarServicesViewController;

    // The tab type name expected when the services segment is shown.
    static constexpr const char* servicesTabName = "CarServicesViewController";
    // The underline's x under the second segment.
    static constexpr double underlineUnderSecond = 93.75;
    static constexpr int contactSegment = 3;

    // The brands tab has no groups.
    static void expectSecondTabEmpty(const CarDetailsViewController& page) {
        // The brands tab is present once, and its brandType is still empty.
        auto early = tabs<CarBrandsViewController>(page);
        ASSERT_EQ(early.size(), 1u);
        EXPECT_FALSE(early[0]->brandType);
    }

    static constexpr const char* firstId = "car-001";
    // Lists every segment index once, with the first one last.
    static constexpr int everySegment[] = {1, 2, 3, 0};

    // The details request path for a provider id.
    static std::string detailsPath(const std::string& id) { return "/CarServices/details/" + id; }
    // Cycles the ids car-001 to car-009. Round 8 gives car-009 and round 9 wraps back to car-001.
    static std::string idOfRound(int round) { return "car-00" + std::to_string(1 + round % 9); }
    // Gives the shared tests direct access to the contact tab's list.
    static std::optional<std::vector<ServiceContacts>>& contacts(CarContactVC& tab) { return tab.carContact; }

    // 375 points in four segments of 93.75.
    static std::vector<SegmentCase> segmentCases() {
        // Each language gives a starting value, the four titles, and taps of segment index,
        // underline x and the tab shown. In Arabic the positions are mirrored: Services, index 0,
        // sits at 281.25 instead of 0.
        return {
            {"en", 0, {"Services", "Brands", "Branches", "Contact us"},
             {{2, 187.5, "CarBranchesViewController"}, {3, 281.25, "CarContactVC"},
              {1, 93.75, "CarBrandsViewController"}, {0, 0, "CarServicesViewController"}}},
            {"ar", 279, {"الخدمات", "الماركات", "الفروع", "تواصل معنا"},
             {{1, 187.5, "CarBrandsViewController"}, {0, 281.25, "CarServicesViewController"},
              {2, 93.75, "CarBranchesViewController"}, {3, 0, "CarContactVC"}}},
        };
    }

    static void expectTabsFilled(const CarDetailsViewController& page) {
        // The tabs count as filled when the contact tab holds six entries.
        EXPECT_EQ(tabs<CarContactVC>(page).at(0)->carContact->size(), 6u);
    }
};

// The car home as the tests every vertical's strip home shares see it.
struct CarHomeShape {
    using Fixture = StripHomeFixture<CarScreenFixture, CarCategoryVC, CarCategoryPresenter, CarServiceTVCell,
                                   CarCategoryCollectionCell>;

    static constexpr const char* categoriesPath = "/CarServices/CarServiceCategories";
    static constexpr const char* title = "Car services";
    // The first page request is main category 5, page 1, size 10. Two pages therefore give the 20
    // rows below.
    static constexpr const char* firstQuery = "MainCategoryId=5&page=1&pageSize=10";
    static constexpr int rowsAfterSecondPage = 20;
    static constexpr const char* failedReply = R"({"status": false})";
    // Tells the shared home tests that the footer is shown in every state they check.
    static constexpr bool footerAlwaysThere = true;
};

// Each line runs one shared typed suite with a shape. The Car prefix tells these instances apart.
INSTANTIATE_TYPED_TEST_SUITE_P(Car, ProviderPageTests, CarPageShape);
INSTANTIATE_TYPED_TEST_SUITE_P(Car, ProviderPageLifetimeTests, CarPageShape);
INSTANTIATE_TYPED_TEST_SUITE_P(Car, ProviderPageRebuildTests, CarPageShape);
INSTANTIATE_TYPED_TEST_SUITE_P(Car, ProviderTabsTests, CarPageShape);
INSTANTIATE_TYPED_TEST_SUITE_P(Car, StripHomeTests, CarHomeShape);

}  // namespace
}  // namespace quil
