#include "quil/car/home/CarCategoryVC.h"

#include "quil/car/home/CarCategoryConfigurator.h"
#include "quil/core/localization/Localized.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"

namespace quil {

CarCategoryVC::CarCategoryVC() : UIViewController("CarCategoryVC", frameworkBundle()) {
    CarServiceTVCell::registerWithLoader();
    declareOutlet("subCategoryTableView", subCategoryTableView_);
    declareOutlet("searchTF", searchTF_);
    declareAction("filterBtn", [this](const std::shared_ptr<UIView>& sender) { filterBtn(sender); });
    declareAction("viewMoreBtnClicked", [this](const std::shared_ptr<UIView>& sender) {
        viewMoreBtnClicked(std::dynamic_pointer_cast<UIButton>(sender));
    });
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<CarCategoryVC> CarCategoryVC::fromCoder() { fatalInitCoder(); }

void CarCategoryVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto self = std::static_pointer_cast<CarCategoryVC>(shared_from_this());
    CarCategoryConfigurator().configure(self);
    setTitle(localized("Car.Service.title"));
    if (auto field = searchTF()) field->setDelegate(self);
    if (presenter) presenter->viewDidLoad();
}

void CarCategoryVC::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto field = searchTF()) field->setText("");
}

void CarCategoryVC::initUI() { registerCell(); }

void CarCategoryVC::registerCell() {
    if (auto table = subCategoryTableView()) table->registerNib(rowRef, frameworkBundle(), rowRef);
}

void CarCategoryVC::showError(const CustomError&) {}

void CarCategoryVC::filterBtn(const std::shared_ptr<UIView>&) {
    if (presenter) presenter->filter();
}

bool CarCategoryVC::textFieldShouldReturn(const std::shared_ptr<UITextField>& textField) {
    textField->resignFirstResponder();
    auto field = searchTF();
    if (field && !field->text().empty() && presenter) presenter->search(field->text());
    return true;
}

}  // namespace quil
