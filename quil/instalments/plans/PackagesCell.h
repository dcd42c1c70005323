#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/instalments/plans/PackageItem.h"
#include "quil/ui/PlaceholderCollectionCell.h"

#include <memory>
#include <optional>
#include <string>

namespace quil_platform {
class ActionTarget;
class UIButton;
class UICollectionView;
class UICollectionViewCell;
class UILabel;
struct IndexPath;
}  // namespace quil_platform

namespace quil {

class ViewDesignable;

// The collection cell of one package on a services tab (a PackageItem the tab fills from its own
// record): name, subtitle, price and a more-details button. It loads from its layout file as a
// placeholder (skeleton on, touches off) until the tab has its package list; a tab fills its items
// with `item` and finds the one a person chose with `shownAt` (see PackagesTab):
//
//   return PackagesCell::item(collectionView, indexPath, packageItem(row), sharedOwner(),
//                             "packageMoreDetialsClicked", indexPath == packageSelectedCell);
//
// Prices: in "en" the plain decimal text ("1500.0"); in any other language the whole amount
// grouped in thousands in Arabic-Indic digits ("١,٥٠٠").
class PackagesCell : public PlaceholderCollectionCell {
public:
    static constexpr const char* nibName = "PackagesCell";
    static constexpr const char* cellIdentifier = "PackagesCell";

    PackagesCell();

    std::string className() const override { return "PackagesCell"; }
    std::string ownerClassName() const override { return "PackagesCell"; }
    // Makes the class (and the views its layout file names) known to layout files, once.
    static void registerWithLoader();
    // Registers the cell's layout file in `collectionView` under `cellIdentifier`.
    static void registerIn(UICollectionView& collectionView);

    // The item at `indexPath`: `package` shown (a placeholder for none), its "more" button sending
    // `moreAction` to `tab` with the item as its tag, marked when `chosen`.
    static std::shared_ptr<UICollectionViewCell> item(UICollectionView& collectionView, const IndexPath& indexPath,
                                                      const std::optional<PackageItem>& package,
                                                      const std::shared_ptr<ActionTarget>& tab, const char* moreAction,
                                                      bool chosen);
    // The package cell shown at `indexPath`; none when no package cell is shown there.
    static std::shared_ptr<PackagesCell> shownAt(UICollectionView& collectionView, const IndexPath& indexPath);

    // Name; subtitle and price where `obj.priceShown` puts them (a missing subtitle leaves its
    // label without text).
    virtual void configureCell(const PackageItem& obj);
    // Selected: white texts on package orange; otherwise orange name and price, a dark-blue
    // service line, on white.
    virtual void selected(bool isSelected);

    // Its target and tag are set by the tab.
    std::weak_ptr<UIButton> moreBtnOutlet;
    std::weak_ptr<UILabel> pNameLbl;
    std::weak_ptr<UILabel> pPriceLbl;
    std::weak_ptr<UILabel> pServiceLbl;
    std::weak_ptr<ViewDesignable> mainView;
    std::weak_ptr<ViewDesignable> moreInfoView;

private:
    // The amount as shown in English (`english`) or in any other language (see the class comment).
    static std::string priceText(double amount, bool english);
};

}  // namespace quil
