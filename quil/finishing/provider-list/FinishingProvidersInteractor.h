#pragma once

#include "platform/net/ParameterValue.h"
#include "quil/core/PlatformNames.h"
#include "quil/finishing/provider-list/FinishingProvidersInteractorProtocol.h"

#include <memory>

namespace quil {

// Sends the provider-list request with a fresh client per request and hands the result to its
// output, dropping it when the interactor or its output is gone. Every request asks for ten
// providers of page `currentPage`.
class FinishingProvidersInteractor : public FinishingProvidersInteractorProtocol,
                                     public std::enable_shared_from_this<FinishingProvidersInteractor> {
public:
    void viewDidLoad(const std::shared_ptr<FinishingProviderInteractorOutputProtocol>& presenter) override;
    // "page", "categoryId", "pageSize".
    void getAllFinishingProviders(int currentPage, std::int64_t catId) override;
    // "page", "query" (the text as given), "pageSize".
    void search(const std::string& for_, int currentPage) override;
    // GET "Finishing/GetProvidersByCategoryId" with `params` in the query string.
    void getFinishingServiceProviders(const Parameters& params);

private:
    std::weak_ptr<FinishingProviderInteractorOutputProtocol> presenter_;
};

}  // namespace quil
