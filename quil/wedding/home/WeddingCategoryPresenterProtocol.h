#pragma once

namespace quil {

// What the wedding home screen asks of its presenter.
class WeddingCategoryPresenterProtocol {
public:
    virtual ~WeddingCategoryPresenterProtocol() = default;
    virtual void viewDidLoad() = 0;
};

}  // namespace quil
