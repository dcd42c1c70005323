#include "quil/wedding/package-details/WeddingPackageDetialsInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/wedding/package-details/WeddingPackageDetialsInteractorOutputProtocol.h"

namespace quil {

void WeddingPackageDetialsInteractor::viewDidLoad(
    const std::shared_ptr<WeddingPackageDetialsInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void WeddingPackageDetialsInteractor::getPackageDetails(const std::string& id) {
    std::weak_ptr<WeddingPackageDetialsInteractor> weakSelf = weak_from_this();
    APICLient().executeQuery<WeddingPackagesModel>({{"id", id}}, APIRouter::getWeddingPackageDetails(), weakSelf,
                                                   [weakSelf](Result<WeddingPackagesModel> result) {
                                                       // A screen that is gone drops its late reply.
                                                       auto self = weakSelf.lock();
                                                       if (!self) return;
                                                       if (auto output = self->presenter_.lock()) output->details(result);
                                                   });
}

}  // namespace quil
