#include "quil/car/home/CarCategoryVC.h"

#include "quil/car/home/CarCategoryCollectionCell.h"
#include "quil/car/home/CarCategoryConfigurator.h"
#include "quil/car/home/CarServiceTVCell.h"
#include "quil/core/localization/Localized.h"
#include "quil/ui/paging/FooterSpinner.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"

namespace quil {

namespace {
constexpr const char* rowRef = "CarServiceTVCell";
}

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

void CarCategoryVC::reload() { reloadTable(); }

void CarCategoryVC::success() { reloadTable(); }

void CarCategoryVC::noData() { reloadTable(); }

void CarCategoryVC::reloadTable() {
    if (auto table = subCategoryTableView()) table->reloadData();
}

void CarCategoryVC::loadMoreSpinner() {
    if (auto table = subCategoryTableView()) showFooterSpinner(*table);
}

void CarCategoryVC::loadmoreHideSpinner() {
    if (auto table = subCategoryTableView()) hideFooterSpinner(*table, *view());
}

void CarCategoryVC::insertNewRows(const std::vector<IndexPath>& at) {
    if (auto table = subCategoryTableView()) table->insertRows(at, UITableViewRowAnimation::automatic);
}

void CarCategoryVC::viewMoreBtnClicked(const std::shared_ptr<UIButton>& sender) {
    if (presenter && sender) presenter->viewAllPressed(sender->tag());
}

void CarCategoryVC::filterBtn(const std::shared_ptr<UIView>&) {
    if (presenter) presenter->filter();
}

bool CarCategoryVC::textFieldShouldReturn(const std::shared_ptr<UITextField>& textField) {
    textField->resignFirstResponder();
    auto field = searchTF();
    if (field && !field->text().empty() && presenter) presenter->search(field->text());
    return true;
}

int CarCategoryVC::numberOfRowsInSection(UITableView&, int) {
    std::optional<int> count = presenter ? presenter->categoriesCount() : std::nullopt;
    return count.value_or(placeholderRows);
}

std::shared_ptr<UITableViewCell> CarCategoryVC::cellForRowAt(UITableView& tableView, const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<CarServiceTVCell>(tableView.dequeueReusableCell(rowRef, indexPath));
    if (!cell) return std::make_shared<UITableViewCell>();
    // While the list is missing the row stays a placeholder, as loaded.
    if (presenter && presenter->categoriesCount()) {
        cell->hideSkeletonView();
        presenter->configureCell(*cell, indexPath.row());
        if (auto button = cell->subCatBtnOutlet.lock()) {
            button->setTag(indexPath.row());
            button->addTarget(sharedOwner(), "viewMoreBtnClicked", UIControlEvents::touchUpInside);
        }
    }
    return cell;
}

std::optional<CGFloat> CarCategoryVC::heightForRowAt(UITableView&, const IndexPath&) { return rowHeight; }

void CarCategoryVC::willDisplayCell(UITableView& tableView, const std::shared_ptr<UITableViewCell>& cell,
                                    const IndexPath& indexPath) {
    if (auto row = std::dynamic_pointer_cast<CarServiceTVCell>(cell)) {
        auto self = std::static_pointer_cast<CarCategoryVC>(shared_from_this());
        row->setCollectionView(std::static_pointer_cast<UICollectionViewDelegate>(self));
        row->setCollectionView(std::static_pointer_cast<UICollectionViewDataSource>(self), indexPath.row());
    }
    if (indexPath.row() == tableView.numberOfRows(0) - 1 && presenter) presenter->loadMore();
}

int CarCategoryVC::numberOfItemsInSection(UICollectionView& collectionView, int) {
    std::optional<int> count = presenter ? presenter->carProvidersCount(collectionView.tag()) : std::nullopt;
    return count.value_or(placeholderCards);
}

std::shared_ptr<UICollectionViewCell> CarCategoryVC::cellForItemAt(UICollectionView& collectionView,
                                                                   const IndexPath& indexPath) {
    auto card = std::dynamic_pointer_cast<CarCategoryCollectionCell>(
        collectionView.dequeueReusableCell(collectionCellRef, indexPath));
    if (!card) return std::make_shared<UICollectionViewCell>();
    if (presenter && presenter->carProvidersCount(collectionView.tag())) {
        card->hideSkeletonView();
        presenter->configureCarProviderCell(*card, collectionView.tag(), indexPath.item);
    }
    return card;
}

std::optional<CGSize> CarCategoryVC::sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) {
    return cardSize;
}

void CarCategoryVC::didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
    if (presenter) presenter->didItemSelected(collectionView.tag(), indexPath.item);
}

}  // namespace quil
