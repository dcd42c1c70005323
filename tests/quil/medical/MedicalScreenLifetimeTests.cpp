/*
 * Hands expectNothingOutlives from the navigation fixture a name and a factory for each of the
 * three medical screens, so each is checked against its place on the navigation stack. The search
 * screen is given a list up front, so its table holds real rows and not placeholders while it is
 * on the stack.
 */
#include "MedicalScreenFixture.h"

#include "quil/medical/operations/AllOperationVC.h"
#include "quil/medical/providers/AllMedicalProviderTabVC.h"
#include "quil/medical/search/SearchMedicalProviderVC.h"
#include "resources/FrameworkBundle.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quil {
namespace {

using MedicalScreenLifetimeTests = MedicalScreenFixture;

TEST_F(MedicalScreenLifetimeTests, NothingOutlivesItsPlaceOnTheNavigationStack) {
    const std::vector<PushedScreen> screens = {
        {"AllMedicalProviderTabVC", [] { return std::make_shared<AllMedicalProviderTabVC>(); }},
        {"AllOperationVC", [] { return std::make_shared<AllOperationVC>(); }},
        {"SearchMedicalProviderVC",
         [] {
             // Three copies of one provider with an image path, so every row also starts an image
             // load from the sandbox.
             auto screen = std::make_shared<SearchMedicalProviderVC>("SearchMedicalProviderVC", frameworkBundle());
             CatMedicalProvider provider;
             provider.id = "d1";
             provider.image = "uploads/medical/clinics.png";
             screen->tableData = std::vector<CatMedicalProvider>(3, provider);
             return screen;
         }},
    };
    expectNothingOutlives(screens);
}

}  // namespace
}  // namespace quil
