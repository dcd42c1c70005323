#pragma once

#include "quil/medical/operations/AllOperationRouterProtocol.h"

#include <memory>

namespace quil {

class AllOperationVC;

// The operations list's router: it holds its screen weakly and opens nothing.
class AllOperationRouter : public AllOperationRouterProtocol {
public:
    explicit AllOperationRouter(const std::shared_ptr<AllOperationVC>& vc);
    // Nothing: an operation has no page to open yet.
    void goToDetails() override;

private:
    std::weak_ptr<AllOperationVC> vc_;
};

}  // namespace quil
