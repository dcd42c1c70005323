#pragma once

#include <string>

namespace quil {

// A category row of the wedding home as the presenter fills it.
class WeddingCategoryCellProtocol {
public:
    virtual ~WeddingCategoryCellProtocol() = default;
    virtual void setServiceName(const std::string& with) = 0;
};

}  // namespace quil
