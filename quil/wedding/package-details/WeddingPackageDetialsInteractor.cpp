/*
 * Requests one package by its id and passes the decoded reply to the output's details method. Only
 * a weak reference to the interactor is held while the request is pending.
 */
#include "quil/wedding/package-details/WeddingPackageDetialsInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/wedding/package-details/WeddingPackageDetialsInteractorOutputProtocol.h"

namespace quil {

void WeddingPackageDetialsInteractor::getPackageDetails(const std::string& id) {
    APICLient().executeQuery<WeddingPackagesModel>(
        {{"id", id}}, APIRouter::getWeddingPackageDetails(), weak_from_this(),
        toOutput<WeddingPackagesModel>(&WeddingPackageDetialsInteractorOutputProtocol::details));
}

}  // namespace quil
