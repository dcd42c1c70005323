#pragma once

#include <string>

namespace quil {

// What the car home presenter fills in a category row.
class CarCategoryCellProtocol {
public:
    virtual ~CarCategoryCellProtocol() = default;

    virtual void setServiceName(const std::string& with) = 0;
};

}  // namespace quil
