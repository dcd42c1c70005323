#pragma once

#include <string>

namespace quil {

// What the car home presenter fills in a provider card; the card shows the texts as given.
class CarProviderCellProtocol {
public:
    virtual ~CarProviderCellProtocol() = default;

    virtual void setRate(const std::string& with) = 0;
    // A logo path relative to the asset base URL.
    virtual void setImage(const std::string& with) = 0;
    virtual void setProviderName(const std::string& with) = 0;
    virtual void setnoOfBranches(const std::string& with) = 0;
};

}  // namespace quil
