#pragma once

#include <memory>

namespace quil {

class AllMedicalProvidersInteractorOutputProtocol;

// The medical list's requests.
class AllMedicalProvidersInteractorProtocol {
public:
    virtual ~AllMedicalProvidersInteractorProtocol() = default;
    // Keeps `presenter` weakly as the output of every reply.
    virtual void viewDidLoad(const std::shared_ptr<AllMedicalProvidersInteractorOutputProtocol>& presenter) = 0;
    virtual void getAllMedicalProviders(int catId, int currentPage) = 0;
};

}  // namespace quil
