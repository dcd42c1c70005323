#pragma once

#include "quil/core/ClientInteractor.h"
#include "quil/wedding/WeddingMainCategory.h"
#include "quil/wedding/home/WeddingCategoryInteractorProtocol.h"

#include <memory>

namespace quil {

// Asks for one page of wedding categories with the client it was given, and hands the result to
// its output if both still exist.
class WeddingCategoryInteractor
    : public ClientInteractor<WeddingCategoryInteractor, WeddingCategoryInteractorProtocol,
                              std::shared_ptr<APICLient>> {
public:
    using ClientInteractor::ClientInteractor;

    // GET "Wedding/WeddingCategoriesWithFeatured" with "page", "pageSize" 10 and "MainCategoryId".
    void getWeddingCategories(int currentPage, int catId = weddingMainCategoryId) override;
};

}  // namespace quil
