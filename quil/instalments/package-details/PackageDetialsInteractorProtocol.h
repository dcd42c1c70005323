/*
 * Declares what the presenter calls on its interactor: viewDidLoad registers the weakly held
 * output first, then getPackageDetails asks for one package.
 */
#pragma once

#include <memory>
#include <string>

namespace quil {

class PackageDetialsInteractorOutputProtocol;

// The package-details request.
class PackageDetialsInteractorProtocol {
public:
    virtual ~PackageDetialsInteractorProtocol() = default;
    virtual void viewDidLoad(const std::weak_ptr<PackageDetialsInteractorOutputProtocol>& presenter) = 0;
    virtual void getPackageDetails(const std::string& id) = 0;
};

}  // namespace quil
