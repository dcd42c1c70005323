#pragma once

#include "quil/core/ClientInteractor.h"
#include "quil/wedding/provider-page/WeddingDetailsInteractorOutputProtocol.h"
#include "quil/wedding/provider-page/WeddingDetialsInteractorProtocol.h"

namespace quil {

// Sends the details request of one wedding provider with the module's own client and hands the
// result, unchanged, to its output if the interactor and the output still exist.
class WeddingDetialsInteractor : public ClientInteractor<WeddingDetialsInteractor, WeddingDetialsInteractorProtocol> {
public:
    using ClientInteractor::ClientInteractor;

    // GET "Wedding/details" with "id" (text) and "CategoryId" (a number) in the query.
    void getWeddingDetails(const std::string& id, std::int64_t categoryID) override;
};

}  // namespace quil
