#pragma once

#include "quil/core/APICLient.h"
#include "quil/core/ModuleInteractor.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace quil {

// A module's interactor that sends every request through the one client it was given (a provider
// page, a vertical's home, the medical list), so a stand-in client can be handed in. `Client` is
// an APICLient or a shared one; by default a new one.
template <typename Self, typename Protocol, typename Client = APICLient>
class ClientInteractor : public ModuleInteractor<Self, Protocol> {
public:
    explicit ClientInteractor(Client client = newClient()) : client_(std::move(client)) {}

protected:
    // The module's requests go through it; no one outside the interactor sends on it.
    Client& client() { return client_; }

private:
    static Client newClient() {
        if constexpr (std::is_same_v<Client, std::shared_ptr<APICLient>>) {
            return std::make_shared<APICLient>();
        } else {
            return Client();
        }
    }

    Client client_;
};

}  // namespace quil
