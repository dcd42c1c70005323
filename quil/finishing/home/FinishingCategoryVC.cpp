/*
 * Sets up the finishing home screen. The constructor names its layout, table and card cell for the
 * shared strips home. viewDidLoad builds the module, sets the title, registers the row cell,
 * starts watching the search field and then tells the presenter.
 */
#include "quil/finishing/home/FinishingCategoryVC.h"

#include "quil/core/localization/Localized.h"
#include "quil/finishing/home/FinishingCategoryConfigurator.h"

namespace quil {

FinishingCategoryVC::FinishingCategoryVC()
    : ProviderStripsHome("FinishingCategoryVC", "finishingProvidersTableView", "FinishingCollectionCell") {}

std::shared_ptr<FinishingCategoryVC> FinishingCategoryVC::fromCoder() { fatalInitCoder(); }

void FinishingCategoryVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Configuring here means the presenter exists only after the view loads. shared_from_this
    // requires that the screen is owned by a shared_ptr.
    FinishingCategoryConfigurator().configure(std::static_pointer_cast<FinishingCategoryVC>(shared_from_this()));
    setTitle(localized("Finish.title"));
    registerCell();
    listenToSearchField();
    if (presenter) presenter->viewDidLoad();
}

void FinishingCategoryVC::initUI() {}

}  // namespace quil
