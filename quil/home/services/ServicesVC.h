#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/home/services/ServicesPresenterProtocol.h"
#include "quil/home/services/ServicesCell.h"
#include "quil/home/services/ServicesViewProtocol.h"
#include "quil/ui/PlaceholderGrid.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <string>

namespace quil {

// The main-categories screen: a two-column grid of the marketplace's categories that opens a
// vertical's home. Create it with std::make_shared<ServicesVC>(); it builds its module when its view
// loads. Its layout file is "Services". Until the list arrives the grid shows placeholder cells
// (PlaceholderGrid).
class ServicesVC : public UIViewController, public ServicesViewProtocol, public PlaceholderGrid<ServicesVC, ServicesCell> {
public:
    static constexpr CGFloat itemHeight = 160;

    ServicesVC();
    // Creation from an archive is not supported: stops the program.
    [[noreturn]] static std::shared_ptr<ServicesVC> fromCoder();

    std::string ownerClassName() const override { return "ServicesVC"; }

    void viewDidLoad() override;

    void initUI() override;
    void reloadCollectionView() override;
    void showError(const CustomError& error) override;
    void clickOnService(MainCategoriesEnum category) override;
    // Puts a new refresh control on the grid, sending `loadData` when pulled.
    void pullToRefresh() override;
    void stopRefresher() override;
    // The refresh control's action: loads the list again (the shown one stays until the reply).
    virtual void loadData();

    // Two items per line, 2 points between them, 160 high.
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

    std::shared_ptr<UICollectionView> servicesCollectionView() const { return servicesCollectionView_.lock(); }
    std::shared_ptr<UICollectionView> gridView() const { return servicesCollectionView(); }

    // Owned; none until pullToRefresh.
    std::shared_ptr<UIRefreshControl> refresher;
    // The cell's layout file and reuse identifier.
    std::string cellRef = "ServicesCell";
    // The screen owns its presenter.
    std::shared_ptr<ServicesPresenterProtocol> presenter;

private:
    std::weak_ptr<UICollectionView> servicesCollectionView_;
};

}  // namespace quil
