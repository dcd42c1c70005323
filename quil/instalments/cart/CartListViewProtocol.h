#pragma once

#include "quil/core/CustomError.h"

namespace quil {

// What the cart presenter tells its screen.
class CartListViewProtocol {
public:
    virtual ~CartListViewProtocol() = default;
    virtual void initUI() = 0;
    virtual void showError(const CustomError& error) = 0;
    virtual void reloadList() = 0;
};

}  // namespace quil
