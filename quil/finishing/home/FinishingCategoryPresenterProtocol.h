#pragma once

namespace quil {

// What the finishing home screen asks of its presenter.
class FinishingCategoryPresenterProtocol {
public:
    virtual ~FinishingCategoryPresenterProtocol() = default;
    virtual void viewDidLoad() = 0;
};

}  // namespace quil
