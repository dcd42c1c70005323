#pragma once

#include "quil/home/home/HomeCellProtocol.h"

#include <optional>

namespace quil {

// What the home screen asks of its presenter.
class HomePresenterProtocol {
public:
    virtual ~HomePresenterProtocol() = default;

    virtual void viewDidLoad() = 0;
    // The number of module rows; none until a reply brought a list.
    virtual std::optional<int> modulesCount() const = 0;
    virtual void configureCell(HomeCellProtocol& cell, int at) = 0;
    virtual void didItemSelected(int at) = 0;
};

}  // namespace quil
