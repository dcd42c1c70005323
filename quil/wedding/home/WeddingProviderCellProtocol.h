#pragma once

#include <string>

namespace quil {

// A provider card of the wedding home as the presenter fills it: each setter takes a ready text.
class WeddingProviderCellProtocol {
public:
    virtual ~WeddingProviderCellProtocol() = default;
    virtual void setRate(const std::string& with) = 0;
    // `with` is the logo's path below the asset base URL.
    virtual void setImage(const std::string& with) = 0;
    virtual void setProviderName(const std::string& with) = 0;
    virtual void setnoOfBranches(const std::string& with) = 0;
};

}  // namespace quil
