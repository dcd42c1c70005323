#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/PlaceholderCollectionCell.h"

#include <memory>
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
struct FinishingPackages;
struct WeddingPackages;

// The collection cell of one package on a services tab: name, subtitle, price and a more-details
// button. It loads from its layout file as a placeholder (skeleton on, touches off) until the
// tab has its package list; a tab fills and chooses its items with `item` and `choose`:
//
//   return PackagesCell::item(collectionView, indexPath, packageAt(row), sharedOwner(),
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
                                                      const WeddingPackages* package,
                                                      const std::shared_ptr<ActionTarget>& tab, const char* moreAction,
                                                      bool chosen);
    static std::shared_ptr<UICollectionViewCell> item(UICollectionView& collectionView, const IndexPath& indexPath,
                                                      const FinishingPackages* package,
                                                      const std::shared_ptr<ActionTarget>& tab, const char* moreAction,
                                                      bool chosen);
    // Marks the shown item at `indexPath` chosen; false when no item is shown there.
    static bool choose(UICollectionView& collectionView, const IndexPath& indexPath);

    // A finishing package: name; subtitle in `pServiceLbl`; price directly followed by
    // `pricingType` in `pPriceLbl` (a missing price counts as 0).
    virtual void configureCell(const FinishingPackages& obj);
    // A wedding package: title; subtitle in `pPriceLbl`; price and the localised "operation.egp"
    // in `pServiceLbl` ("1500.0 EGP" in "en", "١,٥٠٠EGP" elsewhere).
    virtual void configureWeddingCell(const WeddingPackages& obj);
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
