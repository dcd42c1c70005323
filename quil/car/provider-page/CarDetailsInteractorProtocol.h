#pragma once

#include <memory>
#include <string>

namespace quil {

class CarDetailsInteractorOutputProtocol;

// The car provider page's one request.
class CarDetailsInteractorProtocol {
public:
    virtual ~CarDetailsInteractorProtocol() = default;

    // Keeps `presenter` weakly as the output of the request; sends nothing.
    virtual void viewDidLoad(const std::shared_ptr<CarDetailsInteractorOutputProtocol>& presenter) = 0;
    virtual void getCarDetails(const std::string& id) = 0;
};

}  // namespace quil
