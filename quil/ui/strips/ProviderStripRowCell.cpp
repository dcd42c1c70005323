/*
 * Sets up one home row. Its strip gets the card layout registered under the card reference, and
 * the row starts as a clipped placeholder with a localized "view all" title. The screen later
 * gives the strip its delegate, then its data source tagged with the row, and sets the category
 * name.
 */
#include "quil/ui/strips/ProviderStripRowCell.h"

#include "quil/core/localization/Localized.h"
#include "quil/ui/PlaceholderCell.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UILabel.h"

namespace quil {

ProviderStripRowCell::ProviderStripRowCell(std::string cardRef) : cellRef(std::move(cardRef)) {
    declareOutlet("subName", subName);
    declareOutlet("subCatBtnOutlet", subCatBtnOutlet);
    declareOutlet("subCatCollectionView", subCatCollectionView);
}

void ProviderStripRowCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    // The card is registered here, before the strip has a data source, so every later dequeue of
    // cellRef in this strip can return a card.
    if (auto strip = subCatCollectionView.lock()) strip->registerNib(cellRef, frameworkBundle(), cellRef);
    layoutIfNeeded();
    showPlaceholder(*this);
    layer()->masksToBounds = true;
    if (auto button = subCatBtnOutlet.lock())
        button->setAttributedTitle(UIButton::AttributedTitle{localized("view.all"), viewAllColor, 1},
                                   UIControlState::normal);
}

void ProviderStripRowCell::hideSkeletonView() { hidePlaceholder(*this); }

void ProviderStripRowCell::setCollectionView(const std::shared_ptr<UICollectionViewDataSource>& dataSource,
                                             int forRow) {
    auto strip = subCatCollectionView.lock();
    // A row whose strip outlet is gone keeps its previous tag and data source.
    if (!strip) return;
    // With forRow 3, the strip's first count request becomes carProvidersCount(3), the providers
    // of category 3.
    strip->setTag(forRow);
    strip->setDataSource(dataSource);
    strip->reloadData();
}

void ProviderStripRowCell::setCollectionView(const std::shared_ptr<UICollectionViewDelegate>& delegate) {
    if (auto strip = subCatCollectionView.lock()) strip->setDelegate(delegate);
}

void ProviderStripRowCell::setServiceName(const std::string& with) {
    if (auto label = subName.lock()) label->setText(with);
}

}  // namespace quil
