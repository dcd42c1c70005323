#pragma once

#include "quil/core/PlatformNames.h"
#include "platform/uikit/UICollectionViewCell.h"
#include "quil/instalments/plans/InstallmentValuesType.h"

#include <memory>
#include <string>

namespace quil {

class ViewDesignable;

// The collection cell of one instalment plan on a services tab: the plan's month count and its
// monthly instalment for the tab's current price and down payment. It has no placeholder. A tab
// registers it once and then, for every plan row:
//
//   SubCatCollectionCell::registerIn(*installmentCV);                  // once, in its set-up
//   auto cell = std::dynamic_pointer_cast<SubCatCollectionCell>(
//       installmentCV->dequeueReusableCell(SubCatCollectionCell::cellIdentifier, indexPath));
//   cell->configureCellNEW(totalCost, downPayment, plans[row]);
//   cell->selected(row == selectedRow);                                // configuring keeps the look
class SubCatCollectionCell : public UICollectionViewCell {
public:
    static constexpr const char* nibName = "SubCatCollectionCell";
    static constexpr const char* cellIdentifier = "SubCatCollectionCell";

    SubCatCollectionCell();

    std::string className() const override { return "SubCatCollectionCell"; }
    std::string ownerClassName() const override { return "SubCatCollectionCell"; }
    // Makes the class (and the views its layout file names) known to layout files, once.
    static void registerWithLoader();
    // Registers the cell's layout file in `collectionView` under `cellIdentifier`.
    static void registerIn(UICollectionView& collectionView);

    // The month count in Western digits, and the calculator's monthly text followed by " " and
    // the localised "operation.egp" (Western digits and "," grouping in every language). Colours
    // are left alone.
    virtual void configureCellNEW(double operationPrice, double operationDownPayment,
                                  const InstallmentValuesType& installment);
    // Selected: white texts on plan blue; otherwise plan-blue texts on white.
    virtual void selected(bool isSelected);

    std::weak_ptr<UILabel> numberOfMonth;
    // The caption beside the month count; only recoloured.
    std::weak_ptr<UILabel> monthLbl;
    std::weak_ptr<UILabel> installmentLbl;
    std::weak_ptr<ViewDesignable> mainView;
    // Decorative; left alone.
    std::weak_ptr<UIImageView> backgroundImg;
    std::string installmentVal;
    // The host's images "newOfferWhite" and "newOfferBlue", loaded with the cell (null when the
    // host lacks them); no operation shows them.
    const std::shared_ptr<UIImage> unSelectedImage;
    const std::shared_ptr<UIImage> selectedImage;
};

}  // namespace quil
