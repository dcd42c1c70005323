#pragma once

#include "quil/car/home/CarCategoryInteractorOutputProtocol.h"
#include "quil/car/home/CarCategoryPresenterProtocol.h"
#include "quil/ui/paging/PagingState.h"

#include <memory>
#include <optional>
#include <vector>

namespace quil {

class CarCategoryInteractorProtocol;
class CarCategoryRouterProtocol;
class CarCategorViewProtocol;

// Pages through the car-service categories (ten a page) and turns rows and cards into texts and
// navigations. The paging fields (`currentPage`, `totalPages`, `pageSize`, `isfeatching`) and
// their rule come from PagingState.
class CarCategoryPresenter : public CarCategoryPresenterProtocol,
                             public CarCategoryInteractorOutputProtocol,
                             public PagingState,
                             public std::enable_shared_from_this<CarCategoryPresenter> {
public:
    // Builds the presenter and registers it as the interactor's output.
    static std::shared_ptr<CarCategoryPresenter> make(const std::shared_ptr<CarCategorViewProtocol>& view,
                                                      std::shared_ptr<CarCategoryRouterProtocol> router,
                                                      std::shared_ptr<CarCategoryInteractorProtocol> interactor);
    // Use `make`; public only for std::make_shared.
    CarCategoryPresenter(const std::shared_ptr<CarCategorViewProtocol>& view,
                         std::shared_ptr<CarCategoryRouterProtocol> router,
                         std::shared_ptr<CarCategoryInteractorProtocol> interactor);

    void viewDidLoad() override;
    // Asks for the current page again; the paging state stays.
    void refresh() override;
    std::optional<int> categoriesCount() const override;
    std::optional<int> carProvidersCount(int for_) const override;
    void configureCarProviderCell(CarProviderCellProtocol& cell, int for_, int at) override;
    void configureCell(CarCategoryCellProtocol& cell, int at) override;
    void loadMore() override;
    void didItemSelected(int for_, int at) override;
    void viewAllPressed(int for_) override;
    void search(const std::string& for_) override;
    void filter() override;

    void categories(Result<CarProviderModel> result) override;

    // The categories held, later pages appended; none until a first page brings a list.
    std::optional<std::vector<CarProvidersList>> categories_;

private:
    const CarProvidersList* categoryAt(int row) const;
    const CarProvider* providerAt(int row, int item) const;
    void askForCurrentPage();

    std::weak_ptr<CarCategorViewProtocol> view_;
    const std::shared_ptr<CarCategoryRouterProtocol> router_;
    const std::shared_ptr<CarCategoryInteractorProtocol> interactor_;
};

}  // namespace quil
