#pragma once

#include "quil/core/CustomError.h"

namespace quil {

// What the home presenter tells its screen; held weakly by the presenter.
class HomeViewProtocol {
public:
    virtual ~HomeViewProtocol() = default;

    virtual void initUI() = 0;
    virtual void reload() = 0;
    virtual void showError(const CustomError& error) = 0;
};

}  // namespace quil
