#pragma once

#include "quil/instalments/package-details/PackageDetialsInteractorProtocol.h"

#include <memory>
#include <string>

namespace quil {

// Sends GET "Finishing/PackageDetails/<id>" with a new client per request and hands the result
// to its output, dropping it when the interactor or its output is gone.
class PackageDetialsInteractor : public PackageDetialsInteractorProtocol,
                                 public std::enable_shared_from_this<PackageDetialsInteractor> {
public:
    void viewDidLoad(const std::weak_ptr<PackageDetialsInteractorOutputProtocol>& presenter) override;
    void getPackageDetails(const std::string& id) override;

private:
    std::weak_ptr<PackageDetialsInteractorOutputProtocol> presenter_;
};

}  // namespace quil
