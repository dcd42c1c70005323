/*
 * Builds the car provider list's row on ProviderRowCell and registers it for layout loading.
 */
#include "quil/car/provider-list/CarProvidersListCell.h"

#include "platform/uikit/LayoutLoader.h"

#include <mutex>

namespace quil {

// "carAvatar" is the image shown when a logo cannot be loaded.
CarProvidersListCell::CarProvidersListCell() : ProviderRowCell("carAvatar") {}

void CarProvidersListCell::registerWithLoader() {
    static std::once_flag once;
    // call_once makes repeated or concurrent calls register only once.
    std::call_once(once, [] { LayoutLoader::registerClass<CarProvidersListCell>("CarProvidersListCell"); });
}

void CarProvidersListCell::configureCell(const CarProvider&) {}

// For example, "3" is shown as "3 ".
void CarProvidersListCell::branches(const std::string& with) { show(branchesLbl, with + " "); }

}  // namespace quil
