#pragma once

#include "quil/core/ModuleInteractor.h"
#include "quil/wedding/filter/WeddingFilterInteractorProtocol.h"

#include <memory>

namespace quil {

// Sends GET "Wedding/preFilter" (no parameters) with a fresh client and hands the result to its
// output, dropping it when the interactor or its output is gone.
class WeddingFilterInteractor : public ModuleInteractor<WeddingFilterInteractor, WeddingFilterInteractorProtocol> {
public:
    void getPreFilter() override;
    void stopRequests() override;
};

}  // namespace quil
