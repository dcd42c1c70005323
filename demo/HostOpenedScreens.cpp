/*
 * Opens, on the host's navigation controller, the library screens a host application pushes
 * itself. open matches the whole command against fixed names; the operations list is pushed at
 * once, while the search results first fetch page one of the medical providers through the
 * library's client. The fetch runs the main run loop until its completion marks a shared
 * MedicalPageFetch done or the limit passes, and it cancels the request on timeout. The completion
 * holds only a weak pointer to that state, so a reply arriving after the function returned changes
 * nothing.
 */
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

// What the request writes: owned by the request's receiver, never by a stack frame, so a reply that
// comes after the wait gave up finds nothing of it.
struct MedicalPageFetch {
    bool done = false;
    std::optional<std::vector<quil::CatMedicalProvider>> providers;
    std::string error;
};

// The first page of the medical provider list, as the library's own client reads it. A request
// still out after `limit` is cancelled: its completion never runs.
std::optional<std::vector<quil::CatMedicalProvider>> fetchFirstMedicalPage(std::chrono::milliseconds limit,
                                                                           std::string& error) {
    // The only strong reference lives in this frame; the receiver and the completion get weak
    // pointers, so the state dies when this function returns.
    const auto fetch = std::make_shared<MedicalPageFetch>();
    // Page 1 with 10 entries of the medical category, the same query the library's autocomplete
    // route takes.
    const quil::Parameters params{{"categoryId", quil::AllMedicalProvidersPresenter::medicalCategoryId},
                                  {"page", 1},
                                  {"pageSize", 10}};
    quil::APICLient client;
    client.executeQuery<quil::CatMedicalProviderModel>(
        {}, quil::APIRouter::SearchMedicalProviderListAutoComplete(params), std::weak_ptr<MedicalPageFetch>(fetch),
        [weak = std::weak_ptr<MedicalPageFetch>(fetch)](quil::Result<quil::CatMedicalProviderModel> result) {
            const auto state = weak.lock();
            if (!state) return;
            state->done = true;
            if (result.isFailure()) {
                state->error =
                    "the medical providers could not be fetched: " + result.error().localizedDescription();
                return;
            }
            state->providers = std::move(result).value().data;
        });
    // runUntil returning false means the limit ran out; done is checked again so that a reply
    // arriving on that last turn is kept rather than cancelled. Otherwise the request is stopped,
    // keyed by the same state object passed as receiver.
    if (!quil_platform::RunLoop::main().runUntil([&fetch] { return fetch->done; }, limit) && !fetch->done) {
        client.stopRequestsOf(fetch);
        error = "the medical providers did not arrive in time";
        return std::nullopt;
    }
    // A failure leaves providers empty, so the caller gets nothing together with the completion's
    // message; on success the untouched error field is copied.
    error = fetch->error;
    return std::move(fetch->providers);
}

}  // namespace

const char* HostOpenedScreens::usage() { return "AllOperationVC | SearchMedicalProviderVC [empty]"; }

bool HostOpenedScreens::open(const std::string& command, std::string& error) {
    // Checked before any name is matched, so an unknown name with no controller reports the
    // controller.
    if (!host_.navigationController()) {
        error = "no navigation controller to push on";
        return false;
    }
    if (command == "AllOperationVC") {
        host_.navigationController()->pushViewController(std::make_shared<quil::AllOperationVC>(), true);
        return true;
    }
    if (command == "SearchMedicalProviderVC") return openSearchResults(false, error);
    // Only the exact text with one space matches; "empty" skips the request, so no server is
    // needed and the list stays empty.
    if (command == "SearchMedicalProviderVC empty") return openSearchResults(true, error);
    // An empty command and an unknown one both end by listing the known names.
    error = command.empty() ? "open what? the screens a host opens: " + std::string(usage())
                            : "no screen \"" + command + "\" to open; the screens a host opens: " + usage();
    return false;
}

bool HostOpenedScreens::openSearchResults(bool empty, std::string& error) {
    std::vector<quil::CatMedicalProvider> providers;
    if (!empty) {
        auto fetched = fetchFirstMedicalPage(fetchLimit_, error);
        if (!fetched) return false;
        providers = std::move(*fetched);
    }
    // Built from its layout file in the library's bundle, so it carries the library's own layout
    // rather than a host's.
    auto screen = std::make_shared<quil::SearchMedicalProviderVC>("SearchMedicalProviderVC", quil::frameworkBundle());
    screen->tableData = std::move(providers);
    host_.navigationController()->pushViewController(screen, true);
    screen->showHideEmptyView();
    return true;
}

}  // namespace demo
