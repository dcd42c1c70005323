/*
 * Brands tab of the car provider page, acting as its collection view's data source. Sections are
 * the entries of brandType, and items are the brands of each group. Each lookup goes through
 * groupAt or elementAt, and a null result gives a zero count or an unfilled cell. The constructor
 * registers the cell classes with the loader, and viewDidLoad registers their layout files before
 * the first reload.
 */
#include "quil/car/brands-tab/CarBrandsViewController.h"

#include "quil/car/brands-tab/HeaderBrandsCell.h"
#include "quil/car/services-tab/CarServiceTagCell.h"
#include "quil/core/ElementAt.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/ProgrammingError.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UILabel.h"

namespace quil {

CarBrandsViewController::CarBrandsViewController() : UIViewController("CarBrandsViewController", frameworkBundle()) {
    // Registered with the loader so the layout files can create these classes by name.
    CarServiceTagCell::registerWithLoader();
    HeaderBrandsCell::registerWithLoader();
    // Binds the layout's collection view to the weak outlet.
    declareOutlet("collectionView", collectionView);
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<CarBrandsViewController> CarBrandsViewController::fromCoder() { fatalInitCoder(); }

void CarBrandsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto collection = collectionView.lock();
    if (!collection) return;
    collection->registerNib(CarServiceTagCell::nibName, frameworkBundle(), CarServiceTagCell::cellIdentifier);
    // Layout files have no header prototypes: the header is registered here.
    collection->registerSupplementaryNib(HeaderBrandsCell::nibName, frameworkBundle(),
                                         UICollectionView::elementKindSectionHeader,
                                         collectionViewHeaderFooterReuseIdentifier);
    collection->reloadData();
}

const BrandType* CarBrandsViewController::groupAt(int section) const {
    return elementAt(brandType, section);
}

int CarBrandsViewController::numberOfSections(UICollectionView&) {
    // No group list means no sections.
    return brandType ? static_cast<int>(brandType->size()) : 0;
}

int CarBrandsViewController::numberOfItemsInSection(UICollectionView&, int section) {
    const BrandType* group = groupAt(section);
    // A missing group or a group without a brand list counts zero items.
    return group && group->brands ? static_cast<int>(group->brands->size()) : 0;
}

std::shared_ptr<UICollectionViewCell> CarBrandsViewController::cellForItemAt(UICollectionView& collectionView,
                                                                             const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<CarServiceTagCell>(
        collectionView.dequeueReusableCell(CarServiceTagCell::cellIdentifier, indexPath));
    // If the dequeued cell is not a tag cell, a plain cell is returned so the collection view
    // always gets one.
    if (!cell) return std::make_shared<UICollectionViewCell>();
    const BrandType* group = groupAt(indexPath.section);
    const std::string* brand = group ? elementAt(group->brands, indexPath.row()) : nullptr;
    // The label is set only when both the outlet and the brand exist.
    if (auto label = cell->nameLbl.lock(); label && brand) label->setText(*brand);
    return cell;
}

std::shared_ptr<UICollectionReusableView> CarBrandsViewController::viewForSupplementaryElementOfKind(
    UICollectionView& collectionView, const std::string& kind, const IndexPath& indexPath) {
    // programmingError stops the program for any kind other than section header.
    if (kind != UICollectionView::elementKindSectionHeader) programmingError("Unexpected element kind");
    auto view = collectionView.dequeueReusableSupplementaryView(kind, collectionViewHeaderFooterReuseIdentifier,
                                                                indexPath);
    auto header = std::dynamic_pointer_cast<HeaderBrandsCell>(view);
    const BrandType* group = groupAt(indexPath.section);
    // The dequeued view is returned even when it is not a HeaderBrandsCell; then its label is not
    // set.
    if (auto label = header ? header->titleLabel.lock() : nullptr; label && group) label->setText(group->name);
    return view;
}

}  // namespace quil
