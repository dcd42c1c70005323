#pragma once

#include <memory>

namespace quil {

class AllOperationInteractorOutputProtocol;

// The operations list's requests.
class AllOperationInteractorProtocol {
public:
    virtual ~AllOperationInteractorProtocol() = default;
    // Keeps `presenter` weakly as the output of every reply.
    virtual void viewDidLoad(const std::shared_ptr<AllOperationInteractorOutputProtocol>& presenter) = 0;
    virtual void getAllOperations(int catId, int currentPage) = 0;
};

}  // namespace quil
