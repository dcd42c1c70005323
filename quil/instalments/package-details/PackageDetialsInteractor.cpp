#include "quil/instalments/package-details/PackageDetialsInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/instalments/package-details/PackageDetialsInteractorOutputProtocol.h"

namespace quil {

void PackageDetialsInteractor::viewDidLoad(const std::weak_ptr<PackageDetialsInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void PackageDetialsInteractor::getPackageDetails(const std::string& id) {
    std::weak_ptr<PackageDetialsInteractor> weakSelf = weak_from_this();
    APICLient().executeQuery<PackageModel>({}, APIRouter::getFinishingPackageDetails(id),
                                           weakSelf, [weakSelf](Result<PackageModel> result) {
                                               auto self = weakSelf.lock();
                                               if (!self) return;
                                               if (auto output = self->presenter_.lock()) output->details(result);
                                           });
}

}  // namespace quil
