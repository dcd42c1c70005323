#pragma once

#include "quil/wedding/home/WeddingCategoryRouterProtocol.h"

#include <memory>

namespace quil {

class WeddingCategoryVC;

// Opens the wedding home's next screens on its screen's navigation controller, animated; with the
// screen gone or outside a navigation controller nothing is shown.
class WeddingCategoryRouter : public WeddingCategoryRouterProtocol {
public:
    explicit WeddingCategoryRouter(const std::shared_ptr<WeddingCategoryVC>& vc);

    void navigateToProvierList(const WeddingProvidersListArguments& arguments) override;
    void navigateToDetails(const std::string& for_, std::int64_t categoryID) override;
    void navigateToFilter() override;

    std::shared_ptr<WeddingCategoryVC> vc() const { return vc_.lock(); }

private:
    std::weak_ptr<WeddingCategoryVC> vc_;
};

}  // namespace quil
