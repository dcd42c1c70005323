#include "quil/instalments/package-details/PackageDetialsInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/core/ReplyToOutput.h"
#include "quil/instalments/package-details/PackageDetialsInteractorOutputProtocol.h"

namespace quil {

void PackageDetialsInteractor::viewDidLoad(const std::weak_ptr<PackageDetialsInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void PackageDetialsInteractor::getPackageDetails(const std::string& id) {
    APICLient().executeQuery<PackageModel>(
        {}, APIRouter::getFinishingPackageDetails(id), weak_from_this(),
        replyToOutput<PackageModel>(weak_from_this(), &PackageDetialsInteractor::presenter_,
                                    &PackageDetialsInteractorOutputProtocol::details));
}

}  // namespace quil
