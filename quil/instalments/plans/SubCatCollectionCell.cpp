/*
 * Fills and styles the plan cell. The constructor loads two images and binds five outlet names,
 * and registration makes the class loadable once. configureCellNEW writes the month count and the
 * monthly text computed from the tab's price and down payment; selected sets the colours. Every
 * write locks its weak outlet first and skips it when the layout did not bind it.
 */
#include "quil/instalments/plans/SubCatCollectionCell.h"

#include "quil/core/PlatformNames.h"
#include "quil/core/localization/Localized.h"
#include "quil/instalments/plans/InstallmentCalculationsNEW.h"
#include "quil/instalments/plans/PlanCellColors.h"
#include "quil/ui/ViewDesignable.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

#include <mutex>

namespace quil {

SubCatCollectionCell::SubCatCollectionCell()
    : unSelectedImage(UIImage::named("newOfferWhite")), selectedImage(UIImage::named("newOfferBlue")) {
    declareOutlet("numberOfMonth", numberOfMonth);
    declareOutlet("monthLbl", monthLbl);
    declareOutlet("installmentLbl", installmentLbl);
    declareOutlet("mainView", mainView);
    declareOutlet("backgroundImg", backgroundImg);
}

void SubCatCollectionCell::registerWithLoader() {
    // call_once makes repeated registrations from registerIn and the tabs take effect once, across
    // threads too; ViewDesignable goes first because mainView is of that class.
    static std::once_flag once;
    std::call_once(once, [] {
        ViewDesignable::registerWithLoader();
        LayoutLoader::registerClass<SubCatCollectionCell>("SubCatCollectionCell");
    });
}

void SubCatCollectionCell::registerIn(UICollectionView& collectionView) {
    registerWithLoader();
    collectionView.registerNib(nibName, frameworkBundle(), cellIdentifier);
}

void SubCatCollectionCell::configureCellNEW(double operationPrice, double operationDownPayment,
                                            const InstallmentValuesType& installment) {
    if (auto label = numberOfMonth.lock()) label->setText(std::to_string(installment.numberOfMonths));
    // A 12-month plan shows "12", and this text followed by a space and the localised
    // "operation.egp".
    const std::string monthly =
        InstallmentCalculationsNEW(operationPrice, operationDownPayment, installment).calculateInstallment();
    if (auto label = installmentLbl.lock()) label->setText(monthly + " " + localized("operation.egp"));
}

void SubCatCollectionCell::selected(bool isSelected) {
    const UIColor text = isSelected ? PlanCellColors::white : PlanCellColors::planBlue;
    // monthLbl is never filled here but takes the same colour as the two filled labels, so the
    // caption matches the cell's state.
    for (const auto& outlet : {numberOfMonth, installmentLbl, monthLbl}) {
        if (auto label = outlet.lock()) label->setTextColor(text);
    }
    // The background is the inverse of the texts: plan blue when selected, white otherwise.
    if (auto panel = mainView.lock())
        panel->setBackgroundColor(isSelected ? PlanCellColors::planBlue : PlanCellColors::white);
}

}  // namespace quil
