#pragma once

#include <string>

namespace quil {

// A row of the finishing provider list as the presenter fills it: each setter takes a ready text.
class FinishingProviderListCellProtocol {
public:
    virtual ~FinishingProviderListCellProtocol() = default;
    virtual void providerName(const std::string& with) = 0;
    virtual void providerRate(const std::string& with) = 0;
    virtual void providerPrice(const std::string& with) = 0;
    virtual void categoryName(const std::string& with) = 0;
    // `with` is the logo's path below the asset base URL.
    virtual void providerImage(const std::string& with) = 0;
};

}  // namespace quil
