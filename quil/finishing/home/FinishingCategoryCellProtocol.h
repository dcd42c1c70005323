#pragma once

#include <string>

namespace quil {

// A category row of the finishing home as the presenter fills it.
class FinishingCategoryCellProtocol {
public:
    virtual ~FinishingCategoryCellProtocol() = default;
    virtual void subName(const std::string& with) = 0;
};

}  // namespace quil
