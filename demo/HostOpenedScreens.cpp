#include "demo/HostOpenedScreens.h"

#include "demo/DemoHost.h"

#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UINavigationController.h"
#include "quil/core/APICLient.h"
#include "quil/core/APIRouter.h"
#include "quil/medical/operations/AllOperationVC.h"
#include "quil/medical/providers/AllMedicalProvidersPresenter.h"
#include "quil/medical/providers/CatMedicalProviderModel.h"
#include "quil/medical/search/SearchMedicalProviderVC.h"
#include "resources/FrameworkBundle.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace demo {

namespace {

constexpr auto fetchLimit = std::chrono::seconds(30);

// The first page of the medical provider list, as the library's own client reads it.
std::optional<std::vector<quil::CatMedicalProvider>> fetchFirstMedicalPage(std::string& error) {
    bool done = false;
    std::optional<std::vector<quil::CatMedicalProvider>> providers;
    const quil::Parameters params{{"categoryId", quil::AllMedicalProvidersPresenter::medicalCategoryId},
                                  {"page", 1},
                                  {"pageSize", 10}};
    quil::APICLient().executeQuery<quil::CatMedicalProviderModel>(
        {}, quil::APIRouter::SearchMedicalProviderListAutoComplete(params),
        [&](quil::Result<quil::CatMedicalProviderModel> result) {
            done = true;
            if (result.isFailure()) {
                error = "the medical providers could not be fetched: " + result.error().localizedDescription();
                return;
            }
            providers = std::move(result).value().data;
        });
    if (!quil_platform::RunLoop::main().runUntil([&] { return done; }, fetchLimit) && !done)
        error = "the medical providers did not arrive in time";
    return providers;
}

}  // namespace

const char* HostOpenedScreens::usage() { return "AllOperationVC | SearchMedicalProviderVC [empty]"; }

bool HostOpenedScreens::open(const std::string& command, std::string& error) {
    if (!host_.navigationController()) {
        error = "no navigation controller to push on";
        return false;
    }
    if (command == "AllOperationVC") {
        host_.navigationController()->pushViewController(std::make_shared<quil::AllOperationVC>(), true);
        return true;
    }
    if (command == "SearchMedicalProviderVC") return openSearchResults(false, error);
    if (command == "SearchMedicalProviderVC empty") return openSearchResults(true, error);
    error = "open what? " + std::string(usage());
    return false;
}

bool HostOpenedScreens::openSearchResults(bool empty, std::string& error) {
    std::vector<quil::CatMedicalProvider> providers;
    if (!empty) {
        auto fetched = fetchFirstMedicalPage(error);
        if (!fetched) return false;
        providers = std::move(*fetched);
    }
    auto screen = std::make_shared<quil::SearchMedicalProviderVC>("SearchMedicalProviderVC", quil::frameworkBundle());
    screen->tableData = std::move(providers);
    host_.navigationController()->pushViewController(screen, true);
    screen->showHideEmptyView();
    return true;
}

}  // namespace demo
