#pragma once

namespace quil {

// What the package-details screen asks of its presenter.
class WeddingPackageDetialsPresenterProtocol {
public:
    virtual ~WeddingPackageDetialsPresenterProtocol() = default;

    // Sets the screen up, shows its placeholders and asks for the package.
    virtual void viewDidLoad() = 0;
};

}  // namespace quil
