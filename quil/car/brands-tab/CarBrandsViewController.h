#pragma once

#include "quil/car/provider-page/BrandType.h"
#include "quil/core/PlatformNames.h"

#include "platform/uikit/UICollectionViewDataSource.h"
#include "platform/uikit/UICollectionViewDelegateFlowLayout.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// The brands tab of the car provider page: one section per brand group, its name as the header
// and one tag per brand. Sends nothing and reacts to no touch. The page sets `brandType` once,
// before the view loads.
class CarBrandsViewController : public UIViewController,
                                public UICollectionViewDataSource,
                                public UICollectionViewDelegateFlowLayout {
public:
    CarBrandsViewController();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<CarBrandsViewController> fromCoder();

    std::string ownerClassName() const override { return "CarBrandsViewController"; }

    // Registers the tag and the header, then reloads with the groups already in place.
    void viewDidLoad() override;

    int numberOfSections(UICollectionView& collectionView) override;
    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    // The tag's label only: no skeleton to hide, nothing else to fill.
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    // Section headers only; any other kind is a fault of the layout and stops the program.
    std::shared_ptr<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView& collectionView,
                                                                                const std::string& kind,
                                                                                const IndexPath& indexPath) override;

    std::weak_ptr<UICollectionView> collectionView;
    std::optional<std::vector<BrandType>> brandType;
    const std::string collectionViewHeaderFooterReuseIdentifier = "HeaderBrandsCell";

private:
    const BrandType* groupAt(int section) const;
};

}  // namespace quil
