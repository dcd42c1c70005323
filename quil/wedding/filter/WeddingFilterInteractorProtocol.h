#pragma once

#include <memory>

namespace quil {

class WeddingFilterInteractorOutputProtocol;

// The wedding filter's one request.
class WeddingFilterInteractorProtocol {
public:
    virtual ~WeddingFilterInteractorProtocol() = default;
    virtual void viewDidLoad(const std::shared_ptr<WeddingFilterInteractorOutputProtocol>& presenter) = 0;
    virtual void getPreFilter() = 0;
    // Cancels this interactor's requests in flight; their completions never run.
    virtual void stopRequests() = 0;
};

}  // namespace quil
