#pragma once

#include <memory>
#include <string>

namespace quil {

class WeddingPackageDetialsInteractorOutputProtocol;

// The package-details screen's one request.
class WeddingPackageDetialsInteractorProtocol {
public:
    virtual ~WeddingPackageDetialsInteractorProtocol() = default;

    // Keeps `presenter` weakly as the output; sends nothing.
    virtual void viewDidLoad(const std::shared_ptr<WeddingPackageDetialsInteractorOutputProtocol>& presenter) = 0;
    virtual void getPackageDetails(const std::string& id) = 0;
};

}  // namespace quil
