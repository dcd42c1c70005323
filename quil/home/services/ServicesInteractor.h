#pragma once

#include "quil/core/ModuleInteractor.h"
#include "quil/home/services/ServicesInteractorProtocol.h"

#include <memory>

namespace quil {

// Loads the main categories, each time with a new HTTP client, and hands the result to the
// presenter if both still exist.
class ServicesInteractor : public ModuleInteractor<ServicesInteractor, ServicesInteractorProtocol> {
public:
    void getServices() override;
};

}  // namespace quil
