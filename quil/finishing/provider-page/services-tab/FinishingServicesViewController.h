#pragma once

#include "quil/finishing/provider-page/FinishingPackages.h"
#include "quil/instalments/plans/PackagesTab.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil_platform {
class NSLayoutConstraint;
class UIButton;
class UILabel;
class UIView;
}  // namespace quil_platform

namespace quil {

class TextFieldDesignable;

// The services tab of the finishing provider page. By the provider's product type it shows the
// provider's packages, its products, or (selling neither) its cost; below that the instalment
// calculator (PlanCalculatorTab) for the finishing plans: a person types a total and a down
// payment of at most 80 % of it. A package's "more" button opens its package details
// (PackagesTab). The page creates a new tab for every choice of the segment and sets its inputs
// before its view loads; loading the view asks for the finishing plans (service type 8).
class FinishingServicesViewController : public PackagesTab {
public:
    FinishingServicesViewController();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<FinishingServicesViewController> fromCoder();

    // Set-up, the plan request, then its binding.
    void viewDidLoad() override;

    // Registers the cells, wires the two fields (the down payment's target first, then it is
    // disabled) and shows the area of the provider's product type.
    virtual void initialSetup();
    // Packages, products or the provider's cost, by `providerType`; an unknown or missing type
    // leaves the areas as the layout has them.
    virtual void checkProviderType();
    // Does nothing.
    virtual void checkOutPressed(bool message);
    // Every edit of the total: "0" clears both fields; anything else enables the down payment,
    // reads the total, bounds the down payment to 80 % of it and clears it. Then the fee.
    virtual void textChanged();
    // Does nothing.
    virtual void sendBtnPressed(UIButton& sender);

    // Pushes the details of the package at the button's tag.
    void packageMoreDetialsClicked(UIButton& sender) override;
    // Scrolls the selected package to the right edge and reloads the packages; no amount changes.
    void updatePackageIndexScroll() override;

    // The provider's cost as shown: a whole number grouped in thousands, in Arabic-Indic digits
    // unless `language` is "en"; "" for a value that is not finite.
    static std::string providerCostText(double cost, const std::string& language);
    // A package as its cell shows it: name, subtitle, then the price directly followed by its
    // pricing type (a missing price counts as 0).
    static PackageItem packageItemOf(const FinishingPackages& package);

    std::weak_ptr<TextFieldDesignable> totalAmountTxt;
    // The packages area's height; for a provider of neither kind it becomes 0. Made around the
    // layout's `packageView` when the view loads.
    std::shared_ptr<NSLayoutConstraint> heightPackageView;
    // The packages area; for a provider of neither kind it is hidden.
    std::weak_ptr<UIView> packageView;
    std::weak_ptr<UILabel> avilablePackageProductLabel;
    std::weak_ptr<UIView> totalProviderCostView;
    std::weak_ptr<UILabel> totalProviderCostLabel;
    std::weak_ptr<UILabel> errorLbl;

    // Inputs from the page; the tab shows the packages, the type and the cost.
    std::optional<std::vector<FinishingPackages>> packagesCVData;
    std::optional<std::string> name;
    std::optional<std::string> logoUrl;
    std::string finishId;
    std::optional<std::int64_t> providerType;
    std::optional<double> totalProviderCost;

    std::string monthlyCalculatedVal;

private:
    int packageCount() const override;
    std::optional<PackageItem> packageItem(int item) const override;
    const FinishingPackages* packageAt(int row) const;
    void showPackagesArea(const char* headingKey);
    void showProviderCost();
};

}  // namespace quil
