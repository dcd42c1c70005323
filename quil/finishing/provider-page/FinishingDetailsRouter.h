#pragma once

#include "quil/finishing/provider-page/FinishingDetailsRouterProtocol.h"

#include <memory>

namespace quil {

class FinishingDetailsViewController;

// Knows the page it was made for, weakly; nothing reads it.
class FinishingDetailsRouter : public FinishingDetailsRouterProtocol {
public:
    explicit FinishingDetailsRouter(const std::shared_ptr<FinishingDetailsViewController>& finishingDetailsViewController);

    std::shared_ptr<FinishingDetailsViewController> finishingDetailsViewController() const;

private:
    std::weak_ptr<FinishingDetailsViewController> finishingDetailsViewController_;
};

}  // namespace quil
