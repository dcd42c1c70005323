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

namespace quil_platform {
class FormTextField;
class UIButton;
class UICollectionView;
class UILabel;
}  // namespace quil_platform

namespace quil {

class InstallmentsViewModel;
class TextFieldDesignable;

// The services tab of the car provider page: the provider's services as text tags and the
// instalment calculator. A person types a total and a down payment of at most 80 % of it; every
// car plan shows its monthly instalment for the two amounts and the fee label the selected plan's
// administration fee (the first plan until another is tapped), recomputed on every keystroke.
// The page creates a new tab for every choice of the segment and sets its inputs before its view
// loads; loading the view asks for the car plans.
class CarServicesViewController : public UIViewController,
                                  public UICollectionViewDataSource,
                                  public UICollectionViewDelegateFlowLayout {
public:
    // The down payment may be at most this share of the total.
    static constexpr double maximumDownPaymentShare = 0.8;

    CarServicesViewController();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<CarServicesViewController> fromCoder();

    std::string ownerClassName() const override { return "CarServicesViewController"; }

    // Set-up, the plan request, its binding, then the tags.
    void viewDidLoad() override;

    virtual void initialSetup();
    // Does nothing.
    virtual void checkOutPressed(bool message);
    // Logs the selection, scrolls the selected plan to the right edge, reloads the plans and the fee.
    virtual void updateIndexScroll();
    // Every edit of the total: "0" clears both fields; anything else enables the down payment,
    // reads the total, bounds the down payment to 80 % of it and clears it. Then the fee.
    virtual void textChanged();
    // Every edit of the down payment: reads it, then the fee and the plans.
    virtual void downPaymenttextChanged();
    // The selected plan's fee; with no plan at the selected row the label keeps its text.
    virtual void updateAdminFees();
    // Does nothing.
    virtual void sendBtnPressed(UIButton& sender);

    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                                  int section) override;
    // A plan becomes the selected one; a tag does nothing.
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

    std::weak_ptr<UICollectionView> installmentCV;
    std::weak_ptr<TextFieldDesignable> totalAmountTxt;
    std::weak_ptr<UICollectionView> servicesCollectionView;
    std::weak_ptr<FormTextField> downPaymentTextField;
    std::weak_ptr<UILabel> adminFeesLbl;
    // The strip behind the plans: the part of the tab that takes part in the loading skeleton.
    std::weak_ptr<UIView> plansPlaceholderView;

    const std::shared_ptr<InstallmentsViewModel> viewModel;
    // Inputs from the page; the tab shows only `services`.
    std::optional<std::vector<std::string>> services;
    std::optional<std::string> name;
    std::optional<std::string> logoUrl;
    std::string carId;

    std::optional<std::vector<InstallmentValuesType>> installmentPlans;
    Validation validation;
    // Its row indexes `installmentPlans`.
    IndexPath selectedCell = IndexPath::forItem(0);
    double totalCostVal = 0;
    double downpaymentValue = 0;

private:
    void reloadPlans();
};

}  // namespace quil
