#pragma once

#include "quil/core/APICLient.h"
#include "quil/finishing/provider-page/FinishingDetailsInteractorProtocol.h"

#include <memory>

namespace quil {

// Sends the details request of one finishing provider with the module's own client and hands the
// result, unchanged, to its output if the interactor and the output still exist.
class FinishingDetailsInteractor : public FinishingDetailsInteractorProtocol,
                                   public std::enable_shared_from_this<FinishingDetailsInteractor> {
public:
    explicit FinishingDetailsInteractor(APICLient client = APICLient());

    void viewDidLoad(const std::shared_ptr<FinishingDetailsInteractorOutputProtocol>& presenter) override;
    // GET "Finishing/details/<id>" (the id as one path segment) without parameters.
    void getFinishingDetails(const std::string& id) override;

    APICLient client;

private:
    std::weak_ptr<FinishingDetailsInteractorOutputProtocol> presenter_;
};

}  // namespace quil
