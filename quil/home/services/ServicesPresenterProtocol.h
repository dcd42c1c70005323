#pragma once

#include "quil/home/services/ServiceCellProtocol.h"

#include <optional>

namespace quil {

// What the main-categories screen asks of its presenter.
class ServicesPresenterProtocol {
public:
    virtual ~ServicesPresenterProtocol() = default;

    virtual void viewDidLoad() = 0;
    // The number of categories; none until a reply brought a list.
    virtual std::optional<int> serviceCount() const = 0;
    virtual void configureCell(ServiceCellProtocol& cell, int at) = 0;
    virtual void didItemSelected(int at) = 0;
    virtual void refresh() = 0;
};

}  // namespace quil
