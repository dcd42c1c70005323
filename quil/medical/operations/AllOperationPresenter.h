#pragma once

#include "quil/medical/operations/AllOperationInteractorOutputProtocol.h"
#include "quil/medical/operations/AllOperationPresenterProtocol.h"
#include "quil/medical/operations/SubCategory.h"
#include "quil/ui/paging/PagingState.h"

#include <memory>
#include <vector>

namespace quil {

class AllOperationInteractorProtocol;
class AllOperationRouterProtocol;
class AllOperationViewProtocol;

// Pages through the operations of the fixed medical category and turns each into the contents of
// a row. The paging fields and their rule come from PagingState.
class AllOperationPresenter : public AllOperationPresenterProtocol,
                              public AllOperationInteractorOutputProtocol,
                              public PagingState,
                              public std::enable_shared_from_this<AllOperationPresenter> {
public:
    // The one category whose operations the list shows.
    static constexpr int operationsCategoryId = 7;

    // Builds the presenter and registers it as the interactor's output.
    static std::shared_ptr<AllOperationPresenter> make(const std::shared_ptr<AllOperationViewProtocol>& view,
                                                       std::shared_ptr<AllOperationRouterProtocol> router,
                                                       std::shared_ptr<AllOperationInteractorProtocol> interactor);
    // Use `make`; public only for std::make_shared.
    AllOperationPresenter(const std::shared_ptr<AllOperationViewProtocol>& view,
                          std::shared_ptr<AllOperationRouterProtocol> router,
                          std::shared_ptr<AllOperationInteractorProtocol> interactor);

    // The screen's set-up, then page `currentPage` (1).
    void viewDidLoad() override;
    int serviceCount() const override;
    void configureCell(AllOperationCellProtocol& cell, int at) override;
    void loadMore() override;
    void didItemSelected(int at) override;
    void services(Result<medical::SubCategoryModel> result) override;

    // Every operation received so far, later pages appended.
    std::vector<medical::SubCategory> allOperations;

private:
    std::weak_ptr<AllOperationViewProtocol> view_;
    const std::shared_ptr<AllOperationRouterProtocol> router_;
    const std::shared_ptr<AllOperationInteractorProtocol> interactor_;
};

}  // namespace quil
