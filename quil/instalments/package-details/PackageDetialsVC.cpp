/*
 * Drives the package-details screen. The constructor binds the outlets by name, and viewDidLoad
 * hands control to the presenter, which calls back into the setters, the skeleton methods and
 * reloadList. The collection's data-source methods ask the presenter for the count and the cell
 * texts. Until categories exist, the list shows placeholderItems skeleton cells. Each outlet is
 * held weakly and locked before use, so a missing outlet turns the call into nothing.
 */
#include "quil/instalments/package-details/PackageDetialsVC.h"

#include "quil/core/PlatformNames.h"
#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/Localized.h"
#include "quil/instalments/package-details/PackageDetialsCell.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UITextView.h"
#include "platform/widgets/SkeletonView.h"

namespace quil {

PackageDetialsVC::PackageDetialsVC() : UIViewController("PackageDetialsVC", frameworkBundle()) {
    PackageDetialsCell::registerWithLoader();
    declareOutlet("packageTitleLbl", packageTitleLbl);
    declareOutlet("packagesCV", packagesCV);
    declareOutlet("packagePriceLbl", packagePriceLbl);
    declareOutlet("packageDetailsLbl", packageDetailsLbl);
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<PackageDetialsVC> PackageDetialsVC::fromCoder() { fatalInitCoder(); }

void PackageDetialsVC::viewDidLoad() {
    // The base viewDidLoad runs first, so the loaded view and its outlets exist before the
    // presenter starts calling the setters.
    UIViewController::viewDidLoad();
    if (presenter) {
        presenter->viewDidLoad();
    } else {
        // Pushed without a package: the placeholders show instead of a dequeue of an unregistered cell.
        initialSetup();
    }
}

// A failed reply leaves the screen as it was after the presenter hid the skeleton.
void PackageDetialsVC::showError(const CustomError&) {}

void PackageDetialsVC::initialSetup() {
    UIViewController::setTitle(localized("fin.package.detials.title"));
    navigationItem()->setBackBarButtonItem(
        std::make_shared<UIBarButtonItem>(std::optional<std::string>(""), UIBarButtonItemStyle::plain, nullptr, ""));
    // The cell nib must be registered before cellForItemAt dequeues anything, so this has to run
    // in both branches of viewDidLoad.
    if (auto collection = packagesCV.lock())
        collection->registerNib(PackageDetialsCell::nibName, frameworkBundle(), PackageDetialsCell::cellIdentifier);
    if (auto details = packageDetailsLbl.lock())
        details->setTextAlignment(L102Language::currentAppleLanguage() == "en" ? NSTextAlignment::left
                                                                               : NSTextAlignment::right);
}

void PackageDetialsVC::setTitle(const std::string& with) {
    if (auto label = packageTitleLbl.lock()) label->setText(with);
}

void PackageDetialsVC::setPrice(const std::string& with) {
    if (auto label = packagePriceLbl.lock()) label->setText(with);
}

void PackageDetialsVC::setDetails(const std::string& with) {
    if (auto textView = packageDetailsLbl.lock()) textView->setText(with);
}

void PackageDetialsVC::reloadList() {
    if (auto collection = packagesCV.lock()) collection->reloadData();
}

std::vector<std::shared_ptr<UIView>> PackageDetialsVC::skeletonTexts() const {
    std::vector<std::shared_ptr<UIView>> views;
    // The order is title, price, then description; any outlet that is gone is simply left out.
    if (auto label = packageTitleLbl.lock()) views.push_back(label);
    if (auto label = packagePriceLbl.lock()) views.push_back(label);
    if (auto textView = packageDetailsLbl.lock()) views.push_back(textView);
    return views;
}

void PackageDetialsVC::hideSkeleton() {
    // Qualified: the member of the same name hides the skeleton library's function.
    for (const auto& view : skeletonTexts()) quil_platform::hideSkeleton(*view);
}

void PackageDetialsVC::showSkeleton() {
    for (const auto& view : skeletonTexts()) showAnimatedSkeleton(*view);
}

int PackageDetialsVC::numberOfItemsInSection(UICollectionView&, int) {
    // Without a presenter there are 5 placeholder cells. With one, a count of none (no reply yet)
    // also gives 5, while a reply with zero categories gives 0 cells.
    if (!presenter) return placeholderItems;
    return presenter->getCategoriesCount().value_or(placeholderItems);
}

std::shared_ptr<UICollectionViewCell> PackageDetialsVC::cellForItemAt(UICollectionView& collectionView,
                                                                      const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PackageDetialsCell>(
        collectionView.dequeueReusableCell(PackageDetialsCell::cellIdentifier, indexPath));
    // A dequeued cell of another class still yields a plain empty cell instead of a null return.
    if (!cell) return std::make_shared<UICollectionViewCell>();
    // While the package is missing the cell stays a placeholder, as loaded.
    if (presenter && presenter->getCategoriesCount()) {
        // The skeleton comes off only once the reply has arrived. Then configureCell fills the
        // cell, and a row beyond the list gets empty texts.
        cell->hideSkeletonView();
        presenter->configureCell(*cell, indexPath.row());
    }
    return cell;
}

std::optional<UIEdgeInsets> PackageDetialsVC::insetForSectionAt(UICollectionView&, UICollectionViewLayout&, int) {
    return UIEdgeInsets{0, 0, 0, 20};
}

std::optional<CGSize> PackageDetialsVC::sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout&,
                                                      const IndexPath&) {
    // For example, a collection 375 points wide gives cells 250 wide and 374 tall.
    return CGSize{250, collectionView.frame().width() - 1};
}

}  // namespace quil
