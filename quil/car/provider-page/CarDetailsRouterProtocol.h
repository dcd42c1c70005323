#pragma once

namespace quil {

// The car provider page opens no further screen: its router has nothing to do.
class CarDetailsRouterProtocol {
public:
    virtual ~CarDetailsRouterProtocol() = default;
};

}  // namespace quil
