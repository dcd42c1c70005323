#pragma once

#include "quil/finishing/packages/FinishingPackages.h"
#include "quil/instalments/plans/PlanCalculatorTab.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil_platform {
class UIButton;
class UICollectionView;
class UILabel;
class UIView;
}  // namespace quil_platform

namespace quil {

class TextFieldDesignable;

// The services tab of the finishing provider page. By the provider's product type it shows the
// provider's packages, its products, or (selling neither) its cost; below that the instalment
// calculator (PlanCalculatorTab) for the finishing plans: a person types a total and a down
// payment of at most 80 % of it. A package's "more" button opens its
// package details. The page creates a new tab for every choice of the segment and sets its inputs
// before its view loads; loading the view asks for the finishing plans (service type 8).
class FinishingServicesViewController : public PlanCalculatorTab {
public:
    FinishingServicesViewController();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<FinishingServicesViewController> fromCoder();

    std::string ownerClassName() const override { return "FinishingServicesViewController"; }

    // Set-up, the plan request, then its binding.
    void viewDidLoad() override;

    // Registers the cells, wires the two fields (the down payment starts disabled) and shows the
    // area of the provider's product type.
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

    // A package's "more" button (its tag is the package's row): pushes that package's details.
    void packageMoreDetialsClicked(UIButton& sender);
    // Scrolls the selected package to the right edge and reloads the packages.
    void updatePackageIndexScroll();

    // The provider's cost as shown: a whole number grouped in thousands, in Arabic-Indic digits
    // unless `language` is "en"; "" for a value that is not finite.
    static std::string providerCostText(double cost, const std::string& language);

    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    // A plan or a package becomes the selected one; choosing a package changes no amount.
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

    std::weak_ptr<TextFieldDesignable> totalAmountTxt;
    std::weak_ptr<UICollectionView> packagesCV;
    // The packages area; for a provider of neither kind it is hidden and its height becomes 0.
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
    // Its row indexes `packagesCVData`.
    IndexPath packageSelectedCell = IndexPath::forItem(0);

private:
    void showPackagesArea(const char* headingKey);
    void showProviderCost();
    const FinishingPackages* packageAt(int row) const;
};

}  // namespace quil
