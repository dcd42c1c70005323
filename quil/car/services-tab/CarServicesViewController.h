#pragma once

#include "quil/instalments/plans/PlanCalculatorTab.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil_platform {
class UIButton;
class UICollectionView;
}  // namespace quil_platform

namespace quil {

class TextFieldDesignable;

// The services tab of the car provider page: the provider's services as text tags and the
// instalment calculator (PlanCalculatorTab) for the car plans. A person types a total and a down
// payment of at most 80 % of it; the plans and the selected plan's fee follow every keystroke.
// The page creates a new tab for every choice of the segment and sets its inputs before its view
// loads; loading the view asks for the car plans.
class CarServicesViewController : public PlanCalculatorTab {
public:
    CarServicesViewController();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<CarServicesViewController> fromCoder();

    std::string ownerClassName() const override { return "CarServicesViewController"; }

    // Set-up, the plan request, its binding, then the tags.
    void viewDidLoad() override;

    virtual void initialSetup();
    // Does nothing.
    virtual void checkOutPressed(bool message);
    // Every edit of the total: "0" clears both fields; anything else enables the down payment,
    // reads the total, bounds the down payment to 80 % of it and clears it. Then the fee.
    virtual void textChanged();
    // Does nothing.
    virtual void sendBtnPressed(UIButton& sender);

    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    // A plan becomes the selected one; a tag does nothing.
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

    std::weak_ptr<TextFieldDesignable> totalAmountTxt;
    std::weak_ptr<UICollectionView> servicesCollectionView;
    // The strip behind the plans: the part of the tab that takes part in the loading skeleton.
    std::weak_ptr<UIView> plansPlaceholderView;

    // Inputs from the page; the tab shows only `services`.
    std::optional<std::vector<std::string>> services;
    std::optional<std::string> name;
    std::optional<std::string> logoUrl;
    std::string carId;
};

}  // namespace quil
