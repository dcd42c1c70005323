#pragma once

namespace quil {

// Where the finishing provider list goes: nowhere yet, a row tap opens nothing.
class FinishingProvidersRouterProtocol {
public:
    virtual ~FinishingProvidersRouterProtocol() = default;
};

}  // namespace quil
