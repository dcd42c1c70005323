#pragma once

#include "quil/core/CustomError.h"

#include <string>

namespace quil {

// What every provider page's presenter tells its page about the header, whatever the vertical. A
// vertical's view protocol derives from it (virtually, so that the shared page answers these
// calls) and adds its own records.
class ProviderPageViewProtocol {
public:
    virtual ~ProviderPageViewProtocol() = default;

    virtual void setName(const std::string& name) = 0;
    virtual void setProviderId(const std::string& id) = 0;
    // The logo's path below the asset base URL.
    virtual void setImageUrl(const std::string& imageUrl) = 0;
    virtual void setAbout(const std::string& about) = 0;
    virtual void fetchDataSuccess() = 0;
    virtual void goToFirstFlag() = 0;
    virtual void showError(const CustomError& error) = 0;
};

}  // namespace quil
