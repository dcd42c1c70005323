#pragma once

#include "quil/core/APICLient.h"
#include "quil/finishing/home/FinishingCategoryInteractorProtocol.h"

#include <memory>

namespace quil {

// Asks for one page of finishing categories with the client it was given, and hands the result to
// its output if both still exist.
class FinishingCategoryInteractor : public FinishingCategoryInteractorProtocol,
                                    public std::enable_shared_from_this<FinishingCategoryInteractor> {
public:
    explicit FinishingCategoryInteractor(std::shared_ptr<APICLient> client = std::make_shared<APICLient>());

    void viewDidLoad(const std::shared_ptr<FinishingCategoryInteractorOutputProtocol>& presenter) override;
    // GET "Finishing/FinishingCategories" with "page" and "pageSize" 10, nothing else.
    void getFinishingCategories(int currentPage) override;

    // Kept for every request of the module.
    std::shared_ptr<APICLient> client;

private:
    std::weak_ptr<FinishingCategoryInteractorOutputProtocol> presenter_;
};

}  // namespace quil
