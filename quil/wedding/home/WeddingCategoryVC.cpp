/*
 * Sets up the wedding home screen. The base class gets the layout, table and card names. When the
 * view loads, the screen sets its title, starts listening to the search field and builds its
 * module, and only then starts the presenter.
 */
#include "quil/wedding/home/WeddingCategoryVC.h"

#include "quil/core/localization/Localized.h"
#include "quil/wedding/home/WeddingCategoryConfigurator.h"

namespace quil {

WeddingCategoryVC::WeddingCategoryVC()
    : ProviderStripsHome("WeddingCategoryVC", "subCategoryTableView", "WeddingCategoryCollectionCell") {}

std::shared_ptr<WeddingCategoryVC> WeddingCategoryVC::fromCoder() { fatalInitCoder(); }

void WeddingCategoryVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    setTitle(localized("Wedding.Service.title"));
    listenToSearchField();
    // shared_from_this needs the screen to be owned by a shared_ptr already. Configuring before
    // the presenter check lets a module built here start at once.
    WeddingCategoryConfigurator().configure(std::static_pointer_cast<WeddingCategoryVC>(shared_from_this()));
    if (presenter) presenter->viewDidLoad();
}

void WeddingCategoryVC::viewWillAppear(bool animated) {
    ProviderStripsHome::viewWillAppear(animated);
    registerCell();
}

void WeddingCategoryVC::initUI() {}

}  // namespace quil
