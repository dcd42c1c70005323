/*
 * Declares the calls a presenter makes on its screen: initialSetup and showSkeleton on load, then
 * on the reply hideSkeleton followed by showError or by the three setters and reloadList.
 */
#pragma once

#include "quil/core/CustomError.h"

#include <string>

namespace quil {

// What the package-details presenter tells its screen.
class PackageDetialsViewProtocol {
public:
    virtual ~PackageDetialsViewProtocol() = default;
    virtual void showError(const CustomError& error) = 0;
    virtual void initialSetup() = 0;
    virtual void setTitle(const std::string& with) = 0;
    virtual void setPrice(const std::string& with) = 0;
    virtual void setDetails(const std::string& with) = 0;
    virtual void reloadList() = 0;
    virtual void hideSkeleton() = 0;
    virtual void showSkeleton() = 0;
};

}  // namespace quil
