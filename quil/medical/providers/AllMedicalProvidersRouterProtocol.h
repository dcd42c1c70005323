#pragma once

namespace quil {

// Where the medical list leads: nowhere yet.
class AllMedicalProvidersRouterProtocol {
public:
    virtual ~AllMedicalProvidersRouterProtocol() = default;
    virtual void goToDetails() = 0;
};

}  // namespace quil
