#pragma once

#include <string>

namespace quil {

// A row of the wedding provider list as the presenter fills it: each setter takes a raw text.
class WeddingProviderListCellProtocol {
public:
    virtual ~WeddingProviderListCellProtocol() = default;
    virtual void providerName(const std::string& with) = 0;
    virtual void providerRate(const std::string& with) = 0;
    virtual void branches(const std::string& with) = 0;
    // `with` is the logo's path below the asset base URL.
    virtual void logoUrl(const std::string& with) = 0;
};

}  // namespace quil
