#include "MedicalScreenFixture.h"

#include "quil/medical/operations/AllOperationVC.h"
#include "quil/medical/providers/AllMedicalProviderTabVC.h"
#include "quil/medical/search/SearchMedicalProviderVC.h"
#include "resources/FrameworkBundle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace quil {
namespace {

struct ScreenCase {
    const char* name;
    std::function<std::shared_ptr<UIViewController>()> make;
};

using MedicalScreenLifetimeTests = MedicalScreenFixture;

TEST_F(MedicalScreenLifetimeTests, NothingOutlivesItsPlaceOnTheNavigationStack) {
    const std::vector<ScreenCase> screens = {
        {"AllMedicalProviderTabVC", [] { return std::make_shared<AllMedicalProviderTabVC>(); }},
        {"AllOperationVC", [] { return std::make_shared<AllOperationVC>(); }},
        {"SearchMedicalProviderVC",
         [] {
             auto screen = std::make_shared<SearchMedicalProviderVC>("SearchMedicalProviderVC", frameworkBundle());
             CatMedicalProvider provider;
             provider.id = "d1";
             provider.image = "uploads/medical/clinics.png";
             screen->tableData = std::vector<CatMedicalProvider>(3, provider);
             return screen;
         }},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        EXPECT_EQ(screen.make()->nibName(), screen.name);
        ScreenTracker seen;
        pushAndPop(screen.make, 200, seen);
        expectReleasedAndRepliesDropped(seen);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace quil
