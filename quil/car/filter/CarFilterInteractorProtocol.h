#pragma once

#include <memory>

namespace quil {

class CarFilterInteractorOutputProtocol;

// The car filter's one request.
class CarFilterInteractorProtocol {
public:
    virtual ~CarFilterInteractorProtocol() = default;

    // Keeps `presenter` weakly as the output of later requests.
    virtual void viewDidLoad(const std::shared_ptr<CarFilterInteractorOutputProtocol>& presenter) = 0;
    virtual void getPreFilter(int catId) = 0;
    // Cancels this interactor's requests in flight; their completions never run.
    virtual void stopRequests() = 0;
};

}  // namespace quil
