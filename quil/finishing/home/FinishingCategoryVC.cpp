#include "quil/finishing/home/FinishingCategoryVC.h"

#include "quil/core/localization/Localized.h"
#include "quil/finishing/home/FinishingCategoryConfigurator.h"
#include "resources/FrameworkBundle.h"

namespace quil {

FinishingCategoryVC::FinishingCategoryVC() : UIViewController("FinishingCategoryVC", frameworkBundle()) {
    FinishingTVCell::registerWithLoader();
    declareOutlet("finishingProvidersTableView", finishingProvidersTableView_);
    declareOutlet("searchTF", searchTF_);
    declareAction("viewMoreBtnClicked", [this](const std::shared_ptr<UIView>& sender) {
        viewMoreBtnClicked(std::dynamic_pointer_cast<UIButton>(sender));
    });
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<FinishingCategoryVC> FinishingCategoryVC::fromCoder() { fatalInitCoder(); }

void FinishingCategoryVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto self = std::static_pointer_cast<FinishingCategoryVC>(shared_from_this());
    FinishingCategoryConfigurator().configure(self);
    setTitle(localized("Finish.title"));
    registerCell();
    if (auto field = searchTF()) field->setDelegate(self);
    if (presenter) presenter->viewDidLoad();
}

void FinishingCategoryVC::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto field = searchTF()) field->setText("");
}

void FinishingCategoryVC::initUI() {}

void FinishingCategoryVC::registerCell() {
    if (auto table = finishingProvidersTableView()) table->registerNib(rowRef, frameworkBundle(), rowRef);
}

void FinishingCategoryVC::showError(const CustomError&) {}

bool FinishingCategoryVC::textFieldShouldReturn(const std::shared_ptr<UITextField>& textField) {
    textField->resignFirstResponder();
    auto field = searchTF();
    if (field && !field->text().empty() && presenter) presenter->search(field->text());
    return true;
}

}  // namespace quil
