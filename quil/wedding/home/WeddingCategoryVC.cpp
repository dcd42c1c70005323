#include "quil/wedding/home/WeddingCategoryVC.h"

#include "quil/core/localization/Localized.h"
#include "quil/ui/paging/FooterSpinner.h"
#include "quil/wedding/home/WeddingCategoryCollectionCell.h"
#include "quil/wedding/home/WeddingCategoryConfigurator.h"
#include "quil/wedding/home/WeddingServiceTVCell.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UICollectionView.h"

namespace quil {

namespace {
constexpr const char* rowRef = "WeddingServiceTVCell";
}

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

int WeddingCategoryVC::numberOfRowsInSection(UITableView&, int) {
    std::optional<int> count = presenter ? presenter->categoriesCount() : std::nullopt;
    return count.value_or(placeholderRows);
}

std::shared_ptr<UITableViewCell> WeddingCategoryVC::cellForRowAt(UITableView& tableView, const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<WeddingServiceTVCell>(tableView.dequeueReusableCell(rowRef, indexPath));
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

std::optional<CGFloat> WeddingCategoryVC::heightForRowAt(UITableView&, const IndexPath&) { return rowHeight; }

void WeddingCategoryVC::willDisplayCell(UITableView& tableView, const std::shared_ptr<UITableViewCell>& cell,
                                        const IndexPath& indexPath) {
    if (auto row = std::dynamic_pointer_cast<WeddingServiceTVCell>(cell)) {
        auto self = std::static_pointer_cast<WeddingCategoryVC>(shared_from_this());
        row->setCollectionView(std::static_pointer_cast<UICollectionViewDelegate>(self));
        row->setCollectionView(std::static_pointer_cast<UICollectionViewDataSource>(self), indexPath.row());
    }
    if (indexPath.row() == tableView.numberOfRows(0) - 1 && presenter) presenter->loadMore();
}

int WeddingCategoryVC::numberOfItemsInSection(UICollectionView& collectionView, int) {
    std::optional<int> count = presenter ? presenter->carProvidersCount(collectionView.tag()) : std::nullopt;
    return count.value_or(placeholderCards);
}

std::shared_ptr<UICollectionViewCell> WeddingCategoryVC::cellForItemAt(UICollectionView& collectionView,
                                                                       const IndexPath& indexPath) {
    auto card = std::dynamic_pointer_cast<WeddingCategoryCollectionCell>(
        collectionView.dequeueReusableCell(collectionCellRef, indexPath));
    if (!card) return std::make_shared<UICollectionViewCell>();
    // A strip without a count keeps its placeholder cards.
    if (presenter && presenter->carProvidersCount(collectionView.tag())) {
        card->hideSkeletonView();
        presenter->configureCarProviderCell(*card, collectionView.tag(), indexPath.item);
    }
    return card;
}

std::optional<CGSize> WeddingCategoryVC::sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) {
    return cardSize;
}

void WeddingCategoryVC::didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
    if (presenter) presenter->didItemSelected(collectionView.tag(), indexPath.item);
}

}  // namespace quil
