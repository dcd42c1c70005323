#pragma once

#include <string>

namespace quil {

// What the car provider list presenter fills in a row.
class CarProviderListCellProtocol {
public:
    virtual ~CarProviderListCellProtocol() = default;

    virtual void providerName(const std::string& with) = 0;
    virtual void providerRate(const std::string& with) = 0;
    virtual void branches(const std::string& with) = 0;
    // A logo path relative to the asset base URL.
    virtual void logoUrl(const std::string& with) = 0;
};

}  // namespace quil
