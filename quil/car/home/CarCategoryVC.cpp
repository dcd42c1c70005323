/*
 * Sets up the car home screen on top of ProviderStripsHome, giving it its layout, table and card
 * names and its module.
 */
#include "quil/car/home/CarCategoryVC.h"

#include "quil/car/home/CarCategoryConfigurator.h"
#include "quil/core/localization/Localized.h"

namespace quil {

CarCategoryVC::CarCategoryVC()
    : ProviderStripsHome("CarCategoryVC", "subCategoryTableView", "CarCategoryCollectionCell") {}

std::shared_ptr<CarCategoryVC> CarCategoryVC::fromCoder() { fatalInitCoder(); }

void CarCategoryVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Runs here rather than in the constructor because shared_from_this needs the screen already
    // owned by a shared_ptr. It also has to come before the presenter call below, which relies on
    // the presenter it sets.
    CarCategoryConfigurator().configure(std::static_pointer_cast<CarCategoryVC>(shared_from_this()));
    setTitle(localized("Car.Service.title"));
    listenToSearchField();
    // The guard skips the call if configuration left no presenter.
    if (presenter) presenter->viewDidLoad();
}

void CarCategoryVC::initUI() { registerCell(); }

}  // namespace quil
