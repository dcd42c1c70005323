#pragma once

namespace quil {

// The package details open no further screen.
class PackageDetialsRouterProtocol {
public:
    virtual ~PackageDetialsRouterProtocol() = default;
};

}  // namespace quil
