#pragma once

namespace quil {

// What the medical provider list screen asks of its presenter.
class AllMedicalProvidersPresenterProtocol {
public:
    virtual ~AllMedicalProvidersPresenterProtocol() = default;
    virtual void viewDidLoad() = 0;
};

}  // namespace quil
