#pragma once

#include <memory>
#include <string>

namespace quil {

class HomeInteractorOutputProtocol;

// The home module's requests.
class HomeInteractorProtocol {
public:
    virtual ~HomeInteractorProtocol() = default;

    // Keeps `presenter` weakly as the output of later requests.
    virtual void viewDidLoad(const std::shared_ptr<HomeInteractorOutputProtocol>& presenter) = 0;
    // The SDK authentication with the library's client identifier and the device's identifier.
    virtual void getServices(const std::string& clientId, const std::string& deviceId) = 0;
};

}  // namespace quil
