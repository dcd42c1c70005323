#pragma once

#include "quil/core/ClientInteractor.h"
#include "quil/finishing/home/FinishingCategoryInteractorProtocol.h"

#include <memory>

namespace quil {

// Asks for one page of finishing categories with the client it was given, and hands the result to
// its output if both still exist.
class FinishingCategoryInteractor
    : public ClientInteractor<FinishingCategoryInteractor, FinishingCategoryInteractorProtocol,
                              std::shared_ptr<APICLient>> {
public:
    using ClientInteractor::ClientInteractor;

    // GET "Finishing/FinishingCategories" with "page" and "pageSize" 10, nothing else.
    void getFinishingCategories(int currentPage) override;
};

}  // namespace quil
