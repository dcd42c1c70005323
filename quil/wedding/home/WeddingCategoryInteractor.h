#pragma once

#include "quil/core/APICLient.h"
#include "quil/wedding/WeddingMainCategory.h"
#include "quil/wedding/home/WeddingCategoryInteractorProtocol.h"

#include <memory>

namespace quil {

// Asks for one page of wedding categories with the client it was given, and hands the result to
// its output if both still exist.
class WeddingCategoryInteractor : public WeddingCategoryInteractorProtocol,
                                  public std::enable_shared_from_this<WeddingCategoryInteractor> {
public:
    explicit WeddingCategoryInteractor(std::shared_ptr<APICLient> client = std::make_shared<APICLient>());

    void viewDidLoad(const std::shared_ptr<WeddingCategoryInteractorOutputProtocol>& presenter) override;
    // GET "Wedding/WeddingCategoriesWithFeatured" with "page", "pageSize" 10 and "MainCategoryId".
    void getWeddingCategories(int currentPage, int catId = weddingMainCategoryId) override;

    // Kept for every request of the module.
    std::shared_ptr<APICLient> client;

private:
    std::weak_ptr<WeddingCategoryInteractorOutputProtocol> presenter_;
};

}  // namespace quil
