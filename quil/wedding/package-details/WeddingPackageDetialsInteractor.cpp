#include "quil/wedding/package-details/WeddingPackageDetialsInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/core/ReplyToOutput.h"
#include "quil/wedding/package-details/WeddingPackageDetialsInteractorOutputProtocol.h"

namespace quil {

void WeddingPackageDetialsInteractor::viewDidLoad(
    const std::shared_ptr<WeddingPackageDetialsInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void WeddingPackageDetialsInteractor::getPackageDetails(const std::string& id) {
    APICLient().executeQuery<WeddingPackagesModel>(
        {{"id", id}}, APIRouter::getWeddingPackageDetails(), weak_from_this(),
        replyToOutput<WeddingPackagesModel>(weak_from_this(), &WeddingPackageDetialsInteractor::presenter_,
                                            &WeddingPackageDetialsInteractorOutputProtocol::details));
}

}  // namespace quil
