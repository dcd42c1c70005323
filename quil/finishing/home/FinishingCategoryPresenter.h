#pragma once

#include "quil/finishing/home/FinishingCategoryInteractorOutputProtocol.h"
#include "quil/finishing/home/FinishingCategoryPresenterProtocol.h"
#include "quil/ui/paging/PagingState.h"

#include <memory>
#include <optional>
#include <vector>

namespace quil {

class FinishingCategoryInteractorProtocol;
class FinishingCategoryRouterProtocol;
class FinishingCategoryViewProtocol;

// Pages through the finishing categories (ten a page) and turns rows and cards into texts and
// navigations. The paging fields (`currentPage`, `totalPages`, `pageSize`, `isfeatching`) and
// their rule come from PagingState.
class FinishingCategoryPresenter : public FinishingCategoryPresenterProtocol,
                                   public FinishingCategoryInteractorOutputProtocol,
                                   public PagingState,
                                   public std::enable_shared_from_this<FinishingCategoryPresenter> {
public:
    // Builds the presenter and registers it as the interactor's output.
    static std::shared_ptr<FinishingCategoryPresenter> make(
        const std::shared_ptr<FinishingCategoryViewProtocol>& view,
        std::shared_ptr<FinishingCategoryRouterProtocol> router,
        std::shared_ptr<FinishingCategoryInteractorProtocol> interactor);
    // Use `make`; public only for std::make_shared.
    FinishingCategoryPresenter(const std::shared_ptr<FinishingCategoryViewProtocol>& view,
                               std::shared_ptr<FinishingCategoryRouterProtocol> router,
                               std::shared_ptr<FinishingCategoryInteractorProtocol> interactor);

    void viewDidLoad() override;
    // Asks for the current page again; its reply counts as a first page.
    void refresh() override;
    std::optional<int> categoriesCount() const override;
    std::optional<int> carProvidersCount(int for_) const override;
    // Name, logo, rating and "<price> <pricing type>", numbers as plain decimals ("4.0", "1500.0").
    void configureCarProviderCell(FinishingProviderCellProtocol& cell, int for_, int at) override;
    void configureCell(FinishingCategoryCellProtocol& cell, int at) override;
    void loadMore() override;
    // Opens the provider page of a provider with an id.
    void didItemSelected(int for_, int at) override;
    // Opens the category's list; a row without a category opens nothing.
    void viewAllPressed(int for_) override;
    void search(const std::optional<std::string>& searchText) override;

    void categories(Result<FinishingCategoriesModel> result) override;

    // The categories held, later pages appended; none until a first page arrives.
    std::optional<std::vector<FinishingCategory>> categories_;

private:
    void askForCurrentPage();
    const FinishingCategory* categoryAt(int row) const;
    const FinishingProvider* providerAt(int row, int item) const;

    std::weak_ptr<FinishingCategoryViewProtocol> view_;
    const std::shared_ptr<FinishingCategoryRouterProtocol> router_;
    const std::shared_ptr<FinishingCategoryInteractorProtocol> interactor_;
};

}  // namespace quil
