#pragma once

#include "quil/core/APICLient.h"
#include "quil/core/ModuleInteractor.h"

#include <utility>

namespace quil {

// A module's interactor that sends every request through the one client it was given (a provider
// page, the medical list): a stand-in client can be handed in where a host or a test wants one.
template <typename Self, typename Protocol>
class ClientInteractor : public ModuleInteractor<Self, Protocol> {
public:
    explicit ClientInteractor(APICLient client = APICLient()) : client(std::move(client)) {}

    APICLient client;
};

}  // namespace quil
