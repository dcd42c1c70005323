#pragma once

#include "quil/finishing/home/FinishingCategoryRouterProtocol.h"

#include <memory>

namespace quil {

class FinishingCategoryVC;

// Opens the finishing home's next screens on its screen's navigation controller, animated; with
// the screen gone or outside a navigation controller nothing is shown.
class FinishingCategoryRouter : public FinishingCategoryRouterProtocol {
public:
    explicit FinishingCategoryRouter(const std::shared_ptr<FinishingCategoryVC>& vc);

    void navigateToProvierList(const FinishingProvidersListArguments& arguments) override;
    void navigateToDetails(const std::string& for_) override;

    std::shared_ptr<FinishingCategoryVC> vc() const { return vc_.lock(); }

private:
    std::weak_ptr<FinishingCategoryVC> vc_;
};

}  // namespace quil
