/*
 * Sets up the finishing provider list screen. The constructor makes it full-screen. Loading the
 * view puts a skeleton on the count label and then hands over to the presenter. The presenter's
 * initUI call prepares the table, shows the navigation bar and sets the title.
 */
#include "quil/finishing/provider-list/FinishingProviderListVC.h"

#include "quil/ui/ViewControllerNavigation.h"

#include "platform/widgets/SkeletonView.h"

namespace quil {

FinishingProviderListVC::FinishingProviderListVC()
    : ProviderListScreen("FinishingProviderList", "FinishingProvidersListCell") {
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<FinishingProviderListVC> FinishingProviderListVC::fromCoder() { fatalInitCoder(); }

void FinishingProviderListVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    // The skeleton goes on before the presenter's viewDidLoad, so the label is already covered
    // when page 1 is asked for.
    if (auto label = totalResultCountLbl()) showSkeleton(*label);
    if (presenter) presenter->viewDidLoad();
}

void FinishingProviderListVC::initUI() { initalSetup(); }

void FinishingProviderListVC::showError(const CustomError&) {}

void FinishingProviderListVC::reload() {
    if (auto table = allProviderTableView()) table->reloadData();
}

void FinishingProviderListVC::initalSetup() {
    prepareTable();
    showNavigationBar(*this);
    // Without a presenter the title is set to none instead of being left as it was.
    setTitle(presenter ? std::optional<std::string>(presenter->getCategoryName()) : std::nullopt);
}

}  // namespace quil
