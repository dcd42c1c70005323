#pragma once

#include "quil/core/ModuleInteractor.h"
#include "quil/core/PlatformNames.h"
#include "quil/wedding/provider-list/WeddingProviderListInteractorProtocol.h"

#include "platform/net/ParameterValue.h"

#include <memory>

namespace quil {

// Sends the provider-list request with a fresh client per request and hands the result to its
// output, dropping it when the interactor or its output is gone. Every request asks for ten
// providers of page `currentPage`.
class WeddingProviderListInteractor
    : public ModuleInteractor<WeddingProviderListInteractor, WeddingProviderListInteractorProtocol> {
public:
    // "page", "CategoryId", "pageSize".
    void getAllWeddingProviders(int currentPage, std::int64_t catId) override;
    // "page", "Query", "pageSize".
    void search(const std::string& for_, int currentPage) override;
    // "page", "pageSize", then "CategoryId", "CityId" and "Query" for the choices that are present
    // (an empty name is present).
    void filter(int currentPage, const WeddingFilterChoices& choices) override;
    // GET "Wedding/GetProvidersByCategoryId" with `params` in the query string.
    void weddingServices(const Parameters& params);
};

}  // namespace quil
