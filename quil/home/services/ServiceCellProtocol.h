#pragma once

#include <string>

namespace quil {

// What the main-categories presenter fills in a grid cell.
class ServiceCellProtocol {
public:
    virtual ~ServiceCellProtocol() = default;

    virtual void setServiceName(const std::string& with) = 0;
    virtual void setServiceImage(const std::string& with) = 0;
};

}  // namespace quil
