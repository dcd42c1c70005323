#pragma once

#include "quil/medical/operations/AllOperationInteractorProtocol.h"

#include <memory>

namespace quil {

// Sends the operations list's page requests, each through a new client, and hands each reply to
// its output, dropping it when the interactor or its output is gone.
class AllOperationInteractor : public AllOperationInteractorProtocol,
                               public std::enable_shared_from_this<AllOperationInteractor> {
public:
    void viewDidLoad(const std::shared_ptr<AllOperationInteractorOutputProtocol>& presenter) override;
    // GET "Categories/getSubCategoryOperations/<catId>" with "page" and "pageSize" 10.
    void getAllOperations(int catId, int currentPage) override;

private:
    std::weak_ptr<AllOperationInteractorOutputProtocol> presenter_;
};

}  // namespace quil
