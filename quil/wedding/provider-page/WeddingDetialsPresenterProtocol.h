#pragma once

namespace quil {

// What the wedding provider page asks of its presenter.
class WeddingDetialsPresenterProtocol {
public:
    virtual ~WeddingDetialsPresenterProtocol() = default;

    // Sends the one details request of the page.
    virtual void viewDidLoad() = 0;
};

}  // namespace quil
