#pragma once

#include "quil/wedding/filter/WeddingFilterInteractorProtocol.h"

#include <memory>

namespace quil {

// Sends GET "Wedding/preFilter" (no parameters) with a fresh client and hands the result to its
// output, dropping it when the interactor or its output is gone.
class WeddingFilterInteractor : public WeddingFilterInteractorProtocol,
                                public std::enable_shared_from_this<WeddingFilterInteractor> {
public:
    void viewDidLoad(const std::shared_ptr<WeddingFilterInteractorOutputProtocol>& presenter) override;
    void getPreFilter() override;
    void stopRequests() override;

private:
    std::weak_ptr<WeddingFilterInteractorOutputProtocol> presenter_;
};

}  // namespace quil
