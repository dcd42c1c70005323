#pragma once

#include <string>

namespace quil {

// What the home presenter fills in a row.
class HomeCellProtocol {
public:
    virtual ~HomeCellProtocol() = default;

    virtual void setServiceName(const std::string& with) = 0;
    virtual void setServiceImage(const std::string& with) = 0;
};

}  // namespace quil
