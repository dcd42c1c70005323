#pragma once

#include "quil/wedding/package-details/WeddingPackageDetialsInteractorProtocol.h"

#include <memory>

namespace quil {

// Sends GET "Wedding/PackageDetails" with "id" through a new client per request and hands the
// result, unchanged, to its output if the interactor and the output still exist.
class WeddingPackageDetialsInteractor : public WeddingPackageDetialsInteractorProtocol,
                                        public std::enable_shared_from_this<WeddingPackageDetialsInteractor> {
public:
    void viewDidLoad(const std::shared_ptr<WeddingPackageDetialsInteractorOutputProtocol>& presenter) override;
    void getPackageDetails(const std::string& id) override;

private:
    std::weak_ptr<WeddingPackageDetialsInteractorOutputProtocol> presenter_;
};

}  // namespace quil
