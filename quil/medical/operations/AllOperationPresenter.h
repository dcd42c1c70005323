#pragma once

#include "quil/core/ModulePresenter.h"
#include "quil/medical/MedicalPaging.h"
#include "quil/medical/operations/AllOperationInteractorOutputProtocol.h"
#include "quil/medical/operations/AllOperationPresenterProtocol.h"
#include "quil/medical/operations/SubCategory.h"

#include <memory>
#include <vector>

namespace quil {

class AllOperationInteractorProtocol;
class AllOperationRouterProtocol;
class AllOperationViewProtocol;

// Pages through the operations of the fixed medical category and turns each into the contents of
// a row. The paging fields and their rule come from MedicalPaging.
class AllOperationPresenter
    : public ModulePresenter<AllOperationPresenter, AllOperationViewProtocol, AllOperationRouterProtocol,
                             AllOperationInteractorProtocol>,
      public AllOperationPresenterProtocol,
      public AllOperationInteractorOutputProtocol,
      public MedicalPaging,
      public std::enable_shared_from_this<AllOperationPresenter> {
public:
    // The one category whose operations the list shows.
    static constexpr int operationsCategoryId = 7;

    using ModulePresenter::ModulePresenter;

    // The screen's set-up, then page `currentPage` (1).
    void viewDidLoad() override;
    int serviceCount() const override;
    void configureCell(AllOperationCellProtocol& cell, int at) override;
    void loadMore() override;
    void didItemSelected(int at) override;
    void services(Result<medical::SubCategoryModel> result) override;

    // Every operation received so far, later pages appended.
    std::vector<medical::SubCategory> allOperations;
};

}  // namespace quil
