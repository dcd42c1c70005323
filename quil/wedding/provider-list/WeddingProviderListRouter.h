#pragma once

#include "quil/wedding/provider-list/WeddingProviderListRouterProtocol.h"

#include <memory>

namespace quil {

class WeddingProvidersListVC;

// Opens a provider's page on the list's navigation controller, animated; with the list gone or
// outside a navigation controller nothing is shown.
class WeddingProviderListRouter : public WeddingProviderListRouterProtocol {
public:
    explicit WeddingProviderListRouter(const std::shared_ptr<WeddingProvidersListVC>& vc);

    void navigateToDetails(const std::string& for_, std::int64_t categoryID) override;

    std::shared_ptr<WeddingProvidersListVC> vc() const { return vc_.lock(); }

private:
    std::weak_ptr<WeddingProvidersListVC> vc_;
};

}  // namespace quil
