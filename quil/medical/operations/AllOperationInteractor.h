#pragma once

#include "quil/core/ModuleInteractor.h"
#include "quil/medical/operations/AllOperationInteractorProtocol.h"

#include <memory>

namespace quil {

// Sends the operations list's page requests, each through a new client, and hands each reply to
// its output, dropping it when the interactor or its output is gone.
class AllOperationInteractor : public ModuleInteractor<AllOperationInteractor, AllOperationInteractorProtocol> {
public:
    // GET "Categories/getSubCategoryOperations/<catId>" with "page" and "pageSize" 10.
    void getAllOperations(int catId, int currentPage) override;
};

}  // namespace quil
