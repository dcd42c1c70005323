#pragma once

#include <string>

namespace quil {

// What the medical-categories presenter fills in a tile.
class CategoriesCellProtocol {
public:
    virtual ~CategoriesCellProtocol() = default;

    virtual void setServiceName(const std::string& with) = 0;
    virtual void setServiceImage(const std::string& with) = 0;
};

}  // namespace quil
