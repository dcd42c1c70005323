/*
 * The constructor loads the "Categories" layout, binds its two outlets and registers the tile
 * class. viewDidLoad assembles the module and starts the presenter, which answers through initUI,
 * showError and reloadCollectionView. Grid sizing, selection and the return key are handled here,
 * and every selection pushes the provider list.
 */
#include "quil/home/categories/CategoriesVC.h"

#include "quil/core/localization/Localized.h"
#include "quil/home/ScreenPushing.h"
#include "quil/home/categories/CategoriesConfigurator.h"
#include "quil/medical/providers/AllMedicalProviderTabVC.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UITextField.h"

namespace quil {

CategoriesVC::CategoriesVC() : UIViewController("Categories", frameworkBundle()) {
    // Runs once however many screens are made, so layout files can name CategoryCell.
    CategoryCell::registerWithLoader();
    declareOutlet("searchKelvoranTF", searchKelvoranTF_);
    declareOutlet("categoriesCollectionView", categoriesCollectionView_);
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<CategoriesVC> CategoriesVC::fromCoder() { fatalInitCoder(); }

void CategoriesVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    // The module is built here and not in the constructor, because shared_from_this needs the
    // screen to be owned by a shared_ptr already.
    CategoriesConfigurator().configure(std::static_pointer_cast<CategoriesVC>(shared_from_this()));
    // The configurator call just above sets presenter; the check skips the start if it stayed
    // null.
    if (presenter) presenter->viewDidLoad();
    setTitle(localized("Health.title"));
}

void CategoriesVC::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    initialSetup();
}

void CategoriesVC::initUI() { initialSetup(); }

void CategoriesVC::initialSetup() { registerCell(); }

void CategoriesVC::showError(const CustomError&) {}

void CategoriesVC::reloadCollectionView() { reloadGrid(); }

std::optional<CGSize> CategoriesVC::sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout&,
                                                  const IndexPath&) {
    const CGFloat width = collectionView.frame().width();
    // Example: a view 321 points wide gives tiles 160 by 320, because (321 - 1) / 2 = 160 and 321
    // - 1 = 320.
    return CGSize{(width - 1) / 2, width - 1};
}

void CategoriesVC::didSelectItemAt(UICollectionView&, const IndexPath&) {
    pushNewScreen<AllMedicalProviderTabVC>(*this);
}

bool CategoriesVC::textFieldShouldReturn(const std::shared_ptr<UITextField>& textField) {
    // A null field is ignored; returning true keeps the field's default handling of return.
    if (textField) textField->resignFirstResponder();
    return true;
}

}  // namespace quil
