#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/home/categories/CategoriesPresenterProtocol.h"
#include "quil/home/categories/CategoriesViewProtocol.h"
#include "quil/home/categories/CategoryCell.h"
#include "quil/ui/PlaceholderGrid.h"

#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <string>

namespace quil {

// The medical-categories screen: the sub-categories of Health as a two-column grid of tall tiles;
// every tile opens the medical provider list. Create it with std::make_shared<CategoriesVC>(); it
// builds its module when its view loads. Its layout file is "Categories". Until the list arrives the
// grid shows placeholder tiles (PlaceholderGrid).
class CategoriesVC : public UIViewController,
                     public CategoriesViewProtocol,
                     public PlaceholderGrid<CategoriesVC, CategoryCell>,
                     public UITextFieldDelegate {
public:
    CategoriesVC();
    // Creation from an archive is not supported: stops the program.
    [[noreturn]] static std::shared_ptr<CategoriesVC> fromCoder();

    std::string ownerClassName() const override { return "CategoriesVC"; }

    void viewDidLoad() override;
    // Registers the cell again each time the screen comes into view.
    void viewWillAppear(bool animated) override;

    void initUI() override;
    void showError(const CustomError& error) override;
    void reloadCollectionView() override;
    virtual void initialSetup();

    // Two columns of tiles twice as tall as wide: (W - 1) / 2 by W - 1.
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    // Any tile opens the medical provider list.
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

    // Return only hides the keyboard; no search is made.
    bool textFieldShouldReturn(const std::shared_ptr<UITextField>& textField) override;

    std::shared_ptr<UITextField> searchKelvoranTF() const { return searchKelvoranTF_.lock(); }
    std::shared_ptr<UICollectionView> categoriesCollectionView() const { return categoriesCollectionView_.lock(); }
    std::shared_ptr<UICollectionView> gridView() const { return categoriesCollectionView(); }

    // The cell's layout file and reuse identifier.
    std::string cellRef = "CategoryCell";
    // The screen owns its presenter.
    std::shared_ptr<CategoriesPresenterProtocol> presenter;

private:
    std::weak_ptr<UITextField> searchKelvoranTF_;
    std::weak_ptr<UICollectionView> categoriesCollectionView_;
};

}  // namespace quil
