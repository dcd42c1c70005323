#include "quil/instalments/cart/CartListInteractor.h"

#include "platform/foundation/UUID.h"
#include "quil/core/APICLient.h"
#include "quil/instalments/cart/CartListInteractorOutputProtocol.h"

namespace quil {

void CartListInteractor::viewDidLoad(const std::weak_ptr<CartListInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void CartListInteractor::getCartList(const std::string& id) {
    const Parameters params{{"cartUID", id}};
    std::weak_ptr<CartListInteractor> weakSelf = weak_from_this();
    APICLient().executeQuery<CartListModel>(params, APIRouter::getMyCart(), weakSelf, [weakSelf](Result<CartListModel> result) {
        auto self = weakSelf.lock();
        if (!self) return;
        if (auto output = self->presenter_.lock()) output->services(result);
    });
}

void CartListInteractor::getCartList() { getCartList(UUID().uuidString()); }

}  // namespace quil
