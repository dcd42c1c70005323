#pragma once

#include "quil/core/CustomError.h"
#include "quil/core/enums/WeddingDetailsType.h"

#include <string>
#include <vector>

namespace quil {

// What the package-details presenter tells its screen; held weakly by the presenter.
class WeddingPackageDetialsViewProtocol {
public:
    virtual ~WeddingPackageDetialsViewProtocol() = default;

    virtual void showError(const CustomError& error) = 0;
    virtual void initialSetup() = 0;
    virtual void hideSkeleton() = 0;
    virtual void showSkeleton() = 0;
    virtual void setImages(const std::vector<std::string>& images) = 0;
    virtual void packageTitle(const std::string& title) = 0;
    // The price as plain decimal text ("2500.0").
    virtual void setPrice(const std::string& price) = 0;
    virtual void setAbout(const std::string& about) = 0;
    // The items separated by "|".
    virtual void setDetails(const std::string& details) = 0;
    virtual void setType(WeddingDetailsType type) = 0;
};

}  // namespace quil
