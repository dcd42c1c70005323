#pragma once

namespace quil {

// The package-details screen opens nothing: its router has nothing to do.
class WeddingPackageDetialsRouterProtocol {
public:
    virtual ~WeddingPackageDetialsRouterProtocol() = default;
};

}  // namespace quil
