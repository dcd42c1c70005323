/*
 * Sets up the car provider list screen on top of ProviderListScreen.
 */
#include "quil/car/provider-list/CarProvidersListVC.h"

#include "platform/widgets/SkeletonView.h"

namespace quil {

CarProvidersListVC::CarProvidersListVC() : ProviderListScreen("CarProvidersListVC", "CarProvidersListCell") {}

std::shared_ptr<CarProvidersListVC> CarProvidersListVC::fromCoder() { fatalInitCoder(); }

void CarProvidersListVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Puts a skeleton on the result-count label, if it exists, before the presenter starts
    // loading.
    if (auto label = totalResultCountLbl()) showSkeleton(*label);
    if (presenter) presenter->viewDidLoad();
}

void CarProvidersListVC::initalSetup() {
    prepareTable();
    // The title comes from the presenter, so it is set only once the screen has been configured.
    if (presenter) setTitle(presenter->getCategoryName());
}

}  // namespace quil
