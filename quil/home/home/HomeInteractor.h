#pragma once

#include "quil/core/ModuleInteractor.h"
#include "quil/home/home/HomeInteractorProtocol.h"

#include <memory>
#include <string>

namespace quil {

class APICLient;
class HomeInteractorOutputProtocol;

// Sends the SDK authentication and hands its result to the presenter, if both still exist.
class HomeInteractor : public ModuleInteractor<HomeInteractor, HomeInteractorProtocol> {
public:
    // A new client unless one is given.
    explicit HomeInteractor(std::shared_ptr<APICLient> client = nullptr);

    // POSTs the form fields "ClientId" and "deviceId" to the authentication endpoint.
    void getServices(const std::string& clientId, const std::string& deviceId) override;

    const std::shared_ptr<APICLient>& client() const { return client_; }

private:
    std::shared_ptr<APICLient> client_;
};

}  // namespace quil
