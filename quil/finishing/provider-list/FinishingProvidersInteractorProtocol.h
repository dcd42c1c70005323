#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quil {

class FinishingProviderInteractorOutputProtocol;

// The finishing provider list's two requests: a category's providers and a search.
class FinishingProvidersInteractorProtocol {
public:
    virtual ~FinishingProvidersInteractorProtocol() = default;
    virtual void viewDidLoad(const std::shared_ptr<FinishingProviderInteractorOutputProtocol>& presenter) = 0;
    virtual void getAllFinishingProviders(int currentPage, std::int64_t catId) = 0;
    virtual void search(const std::string& for_, int currentPage) = 0;
};

}  // namespace quil
