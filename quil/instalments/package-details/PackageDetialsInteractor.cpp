/*
 * Builds the package-details route from an id and asks a newly made client to decode a
 * PackageModel, whose result goes to the output's details method.
 */
#include "quil/instalments/package-details/PackageDetialsInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/instalments/package-details/PackageDetialsInteractorOutputProtocol.h"

namespace quil {

void PackageDetialsInteractor::getPackageDetails(const std::string& id) {
    APICLient().executeQuery<PackageModel>(
        {}, APIRouter::getFinishingPackageDetails(id), weak_from_this(),
        toOutput<PackageModel>(&PackageDetialsInteractorOutputProtocol::details));
}

}  // namespace quil
