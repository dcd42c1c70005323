#include "quil/wedding/home/WeddingCategoryVC.h"

#include "quil/core/localization/Localized.h"
#include "quil/ui/paging/FooterSpinner.h"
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

void WeddingCategoryVC::reload() { reloadTable(); }

void WeddingCategoryVC::success() { reloadTable(); }

void WeddingCategoryVC::noData() { reloadTable(); }

void WeddingCategoryVC::reloadTable() {
    if (auto table = subCategoryTableView()) table->reloadData();
}

void WeddingCategoryVC::loadMoreSpinner() {
    if (auto table = subCategoryTableView()) showFooterSpinner(*table);
}

void WeddingCategoryVC::loadmoreHideSpinner() {
    if (auto table = subCategoryTableView()) hideFooterSpinner(*table, *view());
}

void WeddingCategoryVC::insertNewRows(const std::vector<IndexPath>& at) {
    if (auto table = subCategoryTableView()) table->insertRows(at, UITableViewRowAnimation::automatic);
}

void WeddingCategoryVC::viewMoreBtnClicked(const std::shared_ptr<UIButton>& sender) {
    if (presenter && sender) presenter->viewAllPressed(sender->tag());
}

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
