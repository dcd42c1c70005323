#pragma once

#include <string>

namespace quil {

// A provider card of the finishing home as the presenter fills it: each setter takes a ready text.
class FinishingProviderCellProtocol {
public:
    virtual ~FinishingProviderCellProtocol() = default;
    virtual void setRate(const std::string& with) = 0;
    // `with` is the logo's path below the asset base URL.
    virtual void setImage(const std::string& with) = 0;
    virtual void setProviderName(const std::string& with) = 0;
    virtual void startFrom(const std::string& with) = 0;
};

}  // namespace quil
