#pragma once

#include <string>

namespace quil {

// What the finishing provider page asks of its presenter.
class FinishingDetailsPresenterProtocol {
public:
    virtual ~FinishingDetailsPresenterProtocol() = default;

    // Sets the page up, then sends the page's one details request.
    virtual void viewDidLoad() = 0;
    // The provider id the module was configured with (not the reply's).
    virtual std::string getID() const = 0;
};

}  // namespace quil
