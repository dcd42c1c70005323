#pragma once

#include "platform/net/ParameterValue.h"
#include "quil/core/ModuleInteractor.h"
#include "quil/core/PlatformNames.h"
#include "quil/finishing/provider-list/FinishingProvidersInteractorProtocol.h"

#include <memory>

namespace quil {

// Sends the provider-list request with a fresh client per request and hands the result to its
// output, dropping it when the interactor or its output is gone. Every request asks for ten
// providers of page `currentPage`.
class FinishingProvidersInteractor
    : public ModuleInteractor<FinishingProvidersInteractor, FinishingProvidersInteractorProtocol> {
public:
    // "page", "categoryId", "pageSize".
    void getAllFinishingProviders(int currentPage, std::int64_t catId) override;
    // "page", "query" (the text as given), "pageSize".
    void search(const std::string& for_, int currentPage) override;
    // GET "Finishing/GetProvidersByCategoryId" with `params` in the query string.
    void getFinishingServiceProviders(const Parameters& params);
};

}  // namespace quil
