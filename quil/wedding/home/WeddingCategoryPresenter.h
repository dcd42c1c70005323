#pragma once

#include "quil/ui/paging/PagingState.h"
#include "quil/wedding/home/WeddingCategoryInteractorOutputProtocol.h"
#include "quil/wedding/home/WeddingCategoryPresenterProtocol.h"

#include <memory>
#include <optional>
#include <vector>

namespace quil {

class WeddingCategoryInteractorProtocol;
class WeddingCategoryRouterProtocol;
class WeddingCategoryViewProtocol;

// Pages through the wedding categories (ten a page) and turns rows and cards into texts and
// navigations. The paging fields (`currentPage`, `totalPages`, `pageSize`, `isfeatching`) and
// their rule come from PagingState.
class WeddingCategoryPresenter : public WeddingCategoryPresenterProtocol,
                                 public WeddingCategoryInteractorOutputProtocol,
                                 public PagingState,
                                 public std::enable_shared_from_this<WeddingCategoryPresenter> {
public:
    // Builds the presenter and registers it as the interactor's output.
    static std::shared_ptr<WeddingCategoryPresenter> make(const std::shared_ptr<WeddingCategoryViewProtocol>& view,
                                                          std::shared_ptr<WeddingCategoryRouterProtocol> router,
                                                          std::shared_ptr<WeddingCategoryInteractorProtocol> interactor);
    // Use `make`; public only for std::make_shared.
    WeddingCategoryPresenter(const std::shared_ptr<WeddingCategoryViewProtocol>& view,
                             std::shared_ptr<WeddingCategoryRouterProtocol> router,
                             std::shared_ptr<WeddingCategoryInteractorProtocol> interactor);

    void viewDidLoad() override;
    // Asks for the current page again; the paging state stays.
    void refresh() override;
    std::optional<int> categoriesCount() const override;
    std::optional<int> carProvidersCount(int for_) const override;
    void configureCarProviderCell(WeddingProviderCellProtocol& cell, int for_, int at) override;
    void configureCell(WeddingCategoryCellProtocol& cell, int at) override;
    void loadMore() override;
    void didItemSelected(int for_, int at) override;
    void viewAllPressed(int for_) override;
    void search(const std::string& for_) override;
    void filter() override;

    void categories(Result<WeddingProviderModel> result) override;

    // The categories held, later pages appended; none until a first page brings a list.
    std::optional<std::vector<WeddingProvidersList>> categories_;

private:
    const WeddingProvidersList* categoryAt(int row) const;
    const WeddingProvider* providerAt(int row, int item) const;
    void askForCurrentPage();

    std::weak_ptr<WeddingCategoryViewProtocol> view_;
    const std::shared_ptr<WeddingCategoryRouterProtocol> router_;
    const std::shared_ptr<WeddingCategoryInteractorProtocol> interactor_;
};

}  // namespace quil
