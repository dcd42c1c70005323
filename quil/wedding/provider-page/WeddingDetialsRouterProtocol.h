#pragma once

namespace quil {

// The wedding provider page switches its tabs itself: its router has nothing to do.
class WeddingDetialsRouterProtocol {
public:
    virtual ~WeddingDetialsRouterProtocol() = default;
};

}  // namespace quil
