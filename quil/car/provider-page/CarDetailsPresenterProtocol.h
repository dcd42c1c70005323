#pragma once

#include <string>

namespace quil {

// What the car provider page asks of its presenter.
class CarDetailsPresenterProtocol {
public:
    virtual ~CarDetailsPresenterProtocol() = default;

    // The provider id the module was configured with; "" when none.
    virtual std::string getID() const = 0;
    // Sends the one details request of the page.
    virtual void viewDidLoad() = 0;
};

}  // namespace quil
