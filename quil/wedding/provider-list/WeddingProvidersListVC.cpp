/*
 * Runs the wedding provider list screen: it passes the load to its presenter and prepares the list
 * before the first page arrives.
 */
#include "quil/wedding/provider-list/WeddingProvidersListVC.h"

#include "platform/widgets/SkeletonView.h"

namespace quil {

WeddingProvidersListVC::WeddingProvidersListVC()
    : ProviderListScreen("WeddingProvidersListVC", "WeddingProviderListCell") {}

std::shared_ptr<WeddingProvidersListVC> WeddingProvidersListVC::fromCoder() { fatalInitCoder(); }

void WeddingProvidersListVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Without a configured presenter the screen still loads but asks for nothing.
    if (presenter) presenter->viewDidLoad();
}

void WeddingProvidersListVC::initalSetup() {
    hideEmptyState();
    if (auto label = totalResultCountLbl()) showSkeleton(*label);
    prepareRows();
    // With no presenter the title is left unset.
    setTitle(presenter ? std::optional<std::string>(presenter->getCategoryName()) : std::nullopt);
}

}  // namespace quil
