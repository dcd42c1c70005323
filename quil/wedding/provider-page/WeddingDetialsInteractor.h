#pragma once

#include "quil/core/APICLient.h"
#include "quil/wedding/provider-page/WeddingDetialsInteractorProtocol.h"

#include <memory>

namespace quil {

// Sends the details request of one wedding provider with the module's own client and hands the
// result, unchanged, to its output if the interactor and the output still exist.
class WeddingDetialsInteractor : public WeddingDetialsInteractorProtocol,
                                 public std::enable_shared_from_this<WeddingDetialsInteractor> {
public:
    explicit WeddingDetialsInteractor(APICLient client = APICLient());

    void viewDidLoad(const std::shared_ptr<WeddingDetailsInteractorOutputProtocol>& presenter) override;
    // GET "Wedding/details" with "id" (text) and "CategoryId" (a number) in the query.
    void getWeddingDetails(const std::string& id, std::int64_t categoryID) override;

    APICLient client;

private:
    std::weak_ptr<WeddingDetailsInteractorOutputProtocol> presenter_;
};

}  // namespace quil
