#include "quil/wedding/home/WeddingCategoryVC.h"

#include "quil/core/localization/Localized.h"
#include "quil/wedding/home/WeddingCategoryConfigurator.h"
#include "resources/FrameworkBundle.h"

namespace quil {

WeddingCategoryVC::WeddingCategoryVC() : UIViewController("WeddingCategoryVC", frameworkBundle()) {
    WeddingServiceTVCell::registerWithLoader();
    declareOutlet("subCategoryTableView", subCategoryTableView_);
    declareOutlet("searchTF", searchTF_);
    declareAction("filterBtn", [this](const std::shared_ptr<UIView>& sender) { filterBtn(sender); });
    declareAction("viewMoreBtnClicked", [this](const std::shared_ptr<UIView>& sender) {
        viewMoreBtnClicked(std::dynamic_pointer_cast<UIButton>(sender));
    });
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<WeddingCategoryVC> WeddingCategoryVC::fromCoder() { fatalInitCoder(); }

void WeddingCategoryVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto self = std::static_pointer_cast<WeddingCategoryVC>(shared_from_this());
    setTitle(localized("Wedding.Service.title"));
    if (auto field = searchTF()) field->setDelegate(self);
    WeddingCategoryConfigurator().configure(self);
    if (presenter) presenter->viewDidLoad();
}

void WeddingCategoryVC::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto field = searchTF()) field->setText("");
    registerCell();
}

void WeddingCategoryVC::initUI() {}

void WeddingCategoryVC::registerCell() {
    if (auto table = subCategoryTableView()) table->registerNib(rowRef, frameworkBundle(), rowRef);
}

void WeddingCategoryVC::showError(const CustomError&) {}

void WeddingCategoryVC::filterBtn(const std::shared_ptr<UIView>&) {
    if (presenter) presenter->filter();
}

bool WeddingCategoryVC::textFieldShouldReturn(const std::shared_ptr<UITextField>& textField) {
    textField->resignFirstResponder();
    auto field = searchTF();
    if (field && !field->text().empty() && presenter) presenter->search(field->text());
    return true;
}

}  // namespace quil
