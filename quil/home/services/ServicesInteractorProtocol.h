#pragma once

#include <memory>

namespace quil {

class ServicesInteractorOutputProtocol;

// The main-categories module's request.
class ServicesInteractorProtocol {
public:
    virtual ~ServicesInteractorProtocol() = default;

    // Keeps `presenter` weakly as the output of later requests.
    virtual void viewDidLoad(const std::shared_ptr<ServicesInteractorOutputProtocol>& presenter) = 0;
    virtual void getServices() = 0;
};

}  // namespace quil
