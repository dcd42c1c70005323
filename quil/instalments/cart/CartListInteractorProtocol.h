/*
 * Declares what the cart presenter may ask of its interactor, including how the presenter hands
 * itself over to receive replies.
 */
#pragma once

#include <memory>
#include <string>

namespace quil {

class CartListInteractorOutputProtocol;

// The cart's requests.
class CartListInteractorProtocol {
public:
    virtual ~CartListInteractorProtocol() = default;
    // The output arrives as a weak pointer. CartListPresenter::make calls this right after
    // creating the presenter.
    virtual void viewDidLoad(const std::weak_ptr<CartListInteractorOutputProtocol>& presenter) = 0;
    virtual void getCartList(const std::string& id) = 0;
};

}  // namespace quil
