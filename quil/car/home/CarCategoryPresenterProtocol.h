#pragma once

namespace quil {

// What the car-services home screen asks of its presenter.
class CarCategoryPresenterProtocol {
public:
    virtual ~CarCategoryPresenterProtocol() = default;
    virtual void viewDidLoad() = 0;
};

}  // namespace quil
