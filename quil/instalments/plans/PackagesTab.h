#pragma once

#include "quil/core/ElementAt.h"
#include "quil/core/PlatformNames.h"
#include "quil/instalments/plans/PackageItem.h"
#include "quil/instalments/plans/PlanCalculatorTab.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace quil {

// How a tab shows one of its package records in a package cell.
template <typename Show, typename Package>
concept ShowsPackage = std::invocable<Show, const Package&> &&
                       std::same_as<std::invoke_result_t<Show, const Package&>, PackageItem>;

// A services tab that offers the provider's packages, one PackagesCell each in `packagesCV`, above
// the instalment calculator (PlanCalculatorTab). The layout makes the tab the data source and
// delegate of both collections; the tab tells them apart by identity: `packagesCV` is the
// packages, any other collection the plans. Choosing a package records it in
// `packageSelectedCell`, marks its cell, then calls updatePackageIndexScroll. A vertical's tab
// derives from it, names its layout file and says how many packages it has and how each shows.
class PackagesTab : public PlanCalculatorTab {
public:
    // A package cell's "more" button (its tag is the package's item): opens that package's details.
    virtual void packageMoreDetialsClicked(UIButton& sender) = 0;
    // After a package was chosen: scrolls it into view and redraws what depends on it.
    virtual void updatePackageIndexScroll() = 0;

    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

    std::weak_ptr<UICollectionView> packagesCV;
    // Its item indexes the tab's packages.
    IndexPath packageSelectedCell = IndexPath::forItem(0);

protected:
    // `layoutName` names the tab's layout file, which binds `packagesCV` besides the calculator's
    // outlets.
    explicit PackagesTab(const std::string& layoutName);

    // Registers the plan cell with `installmentCV` and the package cell with `packagesCV`.
    void registerCells();
    // How many packages the tab has (0 with no list).
    virtual int packageCount() const = 0;
    // The package at `item` as its cell shows it; none outside the list.
    virtual std::optional<PackageItem> packageItem(int item) const = 0;

    // What a tab answers from its own list of package records.
    template <typename Package>
    static int countOf(const std::optional<std::vector<Package>>& packages) {
        return packages ? static_cast<int>(packages->size()) : 0;
    }
    // The record at `item`; none outside the list or without one.
    template <typename Package>
    static const Package* packageIn(const std::optional<std::vector<Package>>& packages, int item) {
        return elementAt(packages, item);
    }
    // The record at `item` as `show` makes it a cell's item; none outside the list.
    template <typename Package, ShowsPackage<Package> Show>
    static std::optional<PackageItem> itemIn(const std::optional<std::vector<Package>>& packages, int item, Show show) {
        const Package* package = packageIn(packages, item);
        if (!package) return std::nullopt;
        return show(*package);
    }

private:
    bool isPackagesView(const UICollectionView& collectionView) const;
};

}  // namespace quil
