/*
 * Interface the wedding home presenter calls: it registers itself as the output first, then asks
 * for pages of categories.
 */
#pragma once

#include <memory>

namespace quil {

class WeddingCategoryInteractorOutputProtocol;

// The wedding home's request.
class WeddingCategoryInteractorProtocol {
public:
    virtual ~WeddingCategoryInteractorProtocol() = default;
    virtual void viewDidLoad(const std::shared_ptr<WeddingCategoryInteractorOutputProtocol>& presenter) = 0;
    virtual void getWeddingCategories(int currentPage, int catId) = 0;
};

}  // namespace quil
