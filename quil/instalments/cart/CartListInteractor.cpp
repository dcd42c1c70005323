/*
 * Fetches a cart by its id: it sends the my-cart query with a single cartUID parameter and passes
 * the decoded reply to the output's services().
 */
#include "quil/instalments/cart/CartListInteractor.h"

#include "platform/foundation/UUID.h"
#include "quil/core/APICLient.h"
#include "quil/instalments/cart/CartListInteractorOutputProtocol.h"

namespace quil {

void CartListInteractor::getCartList(const std::string& id) {
    const Parameters params{{"cartUID", id}};
    APICLient().executeQuery<CartListModel>(
        params, APIRouter::getMyCart(), weak_from_this(),
        toOutput<CartListModel>(&CartListInteractorOutputProtocol::services));
}

// A fresh UUID is generated on each call, so every call asks for a different cart id.
void CartListInteractor::getCartList() { getCartList(UUID().uuidString()); }

}  // namespace quil
