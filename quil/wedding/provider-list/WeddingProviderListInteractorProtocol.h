#pragma once

#include "quil/wedding/provider-list/WeddingFilterChoices.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quil {

class WeddingProviderListInteractorOutputProtocol;

// The wedding provider list's three requests: a category's providers, a name search, a filter.
class WeddingProviderListInteractorProtocol {
public:
    virtual ~WeddingProviderListInteractorProtocol() = default;
    virtual void viewDidLoad(const std::shared_ptr<WeddingProviderListInteractorOutputProtocol>& presenter) = 0;
    virtual void getAllWeddingProviders(int currentPage, std::int64_t catId) = 0;
    virtual void search(const std::string& for_, int currentPage) = 0;
    // The choices' provider name is sent as the query.
    virtual void filter(int currentPage, const WeddingFilterChoices& choices) = 0;
};

}  // namespace quil
