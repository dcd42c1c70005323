#pragma once

#include "quil/core/PlatformNames.h"
#include "platform/uikit/UICollectionViewDataSource.h"
#include "platform/uikit/UICollectionViewDelegateFlowLayout.h"
#include "platform/uikit/UIViewController.h"
#include "quil/instalments/package-details/PackageDetialsPresenterProtocol.h"
#include "quil/instalments/package-details/PackageDetialsViewProtocol.h"

#include <memory>
#include <string>

namespace quil {

// The details of one finishing package: title, price per unit with its unit, description and one
// cell per category of items (five placeholder cells until the package arrives). Created without
// arguments, configured with the package id by PackageDetialsConfigurator, then pushed; it sends
// its one request when its view loads and opens nothing.
class PackageDetialsVC : public UIViewController,
                         public PackageDetialsViewProtocol,
                         public UICollectionViewDataSource,
                         public UICollectionViewDelegateFlowLayout {
public:
    static constexpr int placeholderItems = 5;

    PackageDetialsVC();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<PackageDetialsVC> fromCoder();

    std::string ownerClassName() const override { return "PackageDetialsVC"; }

    void viewDidLoad() override;

    // PackageDetialsViewProtocol
    void showError(const CustomError& error) override;
    // The title, a back item without text for the screens above, the cell registration, and the
    // description aligned left in "en" and right otherwise.
    void initialSetup() override;
    void setTitle(const std::string& with) override;
    void setPrice(const std::string& with) override;
    void setDetails(const std::string& with) override;
    void reloadList() override;
    void hideSkeleton() override;
    void showSkeleton() override;

    // UICollectionViewDataSource / UICollectionViewDelegateFlowLayout
    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                                  int section) override;
    // 250 wide; as tall as the collection is wide, less one point.
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;

    std::weak_ptr<UILabel> packageTitleLbl;
    std::weak_ptr<UICollectionView> packagesCV;
    std::weak_ptr<UILabel> packagePriceLbl;
    std::weak_ptr<UITextView> packageDetailsLbl;
    std::shared_ptr<PackageDetialsPresenterProtocol> presenter;

private:
    // The three texts that show a skeleton while the package loads.
    std::vector<std::shared_ptr<UIView>> skeletonTexts() const;
};

}  // namespace quil
