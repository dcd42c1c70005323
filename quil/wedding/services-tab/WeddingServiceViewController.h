#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/core/enums/WeddingDetailsType.h"
#include "quil/core/records/ServiceBranch.h"
#include "quil/instalments/plans/PackagesTab.h"
#include "quil/wedding/provider-page/WeddingPackages.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

class ViewDesignable;

// The services tab of the wedding provider page. A person either picks one of the provider's
// packages (its price is the total) or sets a budget of their own (an amount and a number of
// invitees), picks a branch, types a down payment of at most 80 % of the total and picks a plan
// of the instalment calculator (PlanCalculatorTab) for the wedding plans. A package's "more" opens
// its details (PackagesTab).
//
// The page creates a new tab for every showing of the segment and sets `branches`,
// `packagesCVData`, `providerId`, `providerImg`, `providerName` and `type` before the view loads:
// the view's load decides the mode (own budget when the package list is empty), the branch list
// and the labels, and asks for the wedding plans.
class WeddingServiceViewController : public PackagesTab {
public:
    static constexpr CGFloat packagesViewHeight = 150;
    static constexpr CGFloat setYourOwnViewHeight = 143;
    // The radio buttons' tags.
    static constexpr int packageChoiceTag = 0;
    static constexpr int ownBudgetChoiceTag = 1;

    WeddingServiceViewController();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<WeddingServiceViewController> fromCoder();

    // Set-up, the plan request and its binding, then the packages.
    void viewDidLoad() override;

    virtual void initSetup();
    virtual void registerCell();
    // The package choice's title and heading by `type`; NONE or none keeps the layout's texts.
    virtual void setText();
    // Shows one of the two views, records the mode, then recomputes the total.
    virtual void setViews(bool ShowPackageView, bool ShowYourOwnView);
    // The total from the chosen package or the typed amount, the down payment's bounds (0 to 80 %
    // of the total), the down payment cleared, the plans redrawn.
    virtual void updateCollectionValues();
    // The radio buttons: tag 0 package mode, tag 1 own budget; then the fee.
    virtual void switcherBtnPressed(DLRadioButton& sender);
    // Does nothing.
    virtual void addToCardPressed(UIView& sender);

    // Opens the branch drop-down; a pick records the branch's id by its index.
    void branchAction(UIView& sender);
    // Every edit of the amount or the invitees: a literal "0" is refused with its toast; anything
    // else recomputes the total. Then the fee.
    void textChanged();
    // The chosen package scrolled to the right edge, the total, the fee, the packages redrawn.
    void updatePackageIndexScroll() override;
    // Pushes the details of the package at the button's tag.
    void packageMoreDetialsClicked(UIButton& sender) override;

    // A package as its cell shows it: title, subtitle, then the price in the localised currency.
    static PackageItem packageItemOf(const WeddingPackages& package);

    std::weak_ptr<UIView> packageView;
    std::weak_ptr<UIView> SetYourOwnView;
    // Made around the layout's views when the view loads.
    std::shared_ptr<NSLayoutConstraint> setYourOwnViewHeightConst;
    std::shared_ptr<NSLayoutConstraint> packagesViewHeightConst;
    std::weak_ptr<ViewDesignable> branchView;
    std::weak_ptr<UITextField> branchTextField;
    std::weak_ptr<DLRadioButton> setYourOwnOutlet;
    std::weak_ptr<DLRadioButton> choosePackageOutlet;
    std::weak_ptr<UILabel> choosePackageTitleLbl;
    std::weak_ptr<UILabel> chooseUrPackageSubtitleLbl;
    std::shared_ptr<NSLayoutConstraint> chooseUrPackageSubTConst;
    std::shared_ptr<NSLayoutConstraint> choosePackageOutletConst;
    std::weak_ptr<UITextField> amountTxt;
    std::weak_ptr<UITextField> numberOfInvitesTxt;
    // In the layout; no code uses it.
    std::weak_ptr<UILabel> errorLbl;

    // Inputs from the page.
    std::string providerId;
    std::string providerName;
    std::string providerImg;
    std::optional<WeddingDetailsType> type;
    std::optional<std::vector<WeddingPackages>> packagesCVData;
    std::optional<std::vector<ServiceBranch>> branches;
    std::string monthlyCalculatedVal;
    const std::shared_ptr<DropDown> branchDropDown;
    // Branch id -> name, for display; a pick maps to its id through `branchIds`.
    std::map<std::string, std::string> branchDict;
    // The ids of the drop-down's entries, in entry order.
    std::vector<std::string> branchIds;
    std::string selectedBranchId;
    int branchIndex = 0;
    bool isPackageSelected = false;

private:
    void branchDropDownInit();
    // What the layout file cannot say: the constraints and the radio group.
    void connectLayout();
    // The bottom toast with the localised `key`, as an error.
    void showToast(const std::string& key);
    int packageCount() const override;
    std::optional<PackageItem> packageItem(int item) const override;
    const WeddingPackages* packageAt(int item) const;
};

}  // namespace quil
