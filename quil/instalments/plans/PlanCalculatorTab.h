#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/instalments/plans/InstallmentValuesType.h"

#include "platform/uikit/IndexPath.h"
#include "platform/uikit/UICollectionViewDataSource.h"
#include "platform/uikit/UICollectionViewDelegateFlowLayout.h"
#include "platform/uikit/UIViewController.h"
#include "platform/widgets/Validation.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

class InstallmentsViewModel;

// The instalment calculator of every provider page's services tab: the plans of one service type
// in `installmentCV`, each showing its monthly instalment for `totalCostVal` and
// `downpaymentValue`; a down payment of at most 80 % of the total in `downPaymentTextField`; the
// selected plan's administration fee in `adminFeesLbl` (the first plan until another is tapped).
// A vertical's tab derives from it, names its layout file, decides where the total comes from and
// adds its own collections.
class PlanCalculatorTab : public UIViewController,
                          public UICollectionViewDataSource,
                          public UICollectionViewDelegateFlowLayout {
public:
    // The down payment may be at most this share of the total.
    static constexpr double maximumDownPaymentShare = 0.8;

    // The tab's class, which names its layout file.
    std::string ownerClassName() const override { return nibName(); }

    // Logs the selection, scrolls the selected plan to the right edge, reloads the plans and the fee.
    virtual void updateIndexScroll();
    // Every edit of the down payment: reads it, then the fee and the plans.
    virtual void downPaymenttextChanged();
    // The selected plan's fee; with no plan at the selected row the label keeps its text.
    virtual void updateAdminFees();

    // No insets.
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                                  int section) override;

    std::weak_ptr<UICollectionView> installmentCV;
    std::weak_ptr<FormTextField> downPaymentTextField;
    std::weak_ptr<UILabel> adminFeesLbl;

    const std::shared_ptr<InstallmentsViewModel> viewModel;
    std::optional<std::vector<InstallmentValuesType>> installmentPlans;
    Validation validation;
    // Its row indexes `installmentPlans`.
    IndexPath selectedCell = IndexPath::forItem(0);
    double totalCostVal = 0;
    double downpaymentValue = 0;

protected:
    // `layoutName` names the tab's layout file, which binds the three outlets above.
    explicit PlanCalculatorTab(const std::string& layoutName);

    // Asks for the plans of `serviceType`; each arrival that carries plans redraws them. The
    // callback holds the tab weakly.
    void requestPlans(int serviceType);
    // Registers the plan cell with `installmentCV`.
    void registerPlanCell();
    // Whether the down payment starts disabled, or as the layout has it.
    enum class DownPaymentAtStart { asLaidOut, disabled };
    // Every edit of the down payment calls downPaymenttextChanged; then the field is disabled when
    // `start` asks, and gets the form style.
    void connectDownPayment(DownPaymentAtStart start = DownPaymentAtStart::asLaidOut);
    // Bounds the down payment to 0..80 % of `totalCostVal` (read as the tab reads it, Arabic-Indic
    // digits included), clears it and redraws the plans.
    void boundDownPayment();
    // Empties the down payment, zeros both amounts and disables the down payment.
    void clearAmounts();
    // An edit of a typed total: exactly "0" empties `total` and clears the amounts (the plans keep
    // showing what they showed); anything else enables the down payment, reads the total and
    // bounds the down payment to it. Then the fee.
    void typedTotalChanged(const std::shared_ptr<UITextField>& total);
    void reloadPlans();

    bool isPlansView(const UICollectionView& collectionView) const;
    // The plan cell at `indexPath`: filled for the two amounts, marked when selected.
    std::shared_ptr<UICollectionViewCell> planCell(UICollectionView& collectionView, const IndexPath& indexPath);
    // The plan at `indexPath` becomes the selected one (not when its cell is not shown).
    void selectPlan(UICollectionView& collectionView, const IndexPath& indexPath);
};

}  // namespace quil
