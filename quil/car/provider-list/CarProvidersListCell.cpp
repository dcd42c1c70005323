#include "quil/car/provider-list/CarProvidersListCell.h"

#include "quil/ui/ImageShowing.h"
#include "quil/ui/PlaceholderCell.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

#include <mutex>

namespace quil {

CarProvidersListCell::CarProvidersListCell() {
    declareOutlet("providerNameLbl", providerNameLbl);
    declareOutlet("providerRateLbl", providerRateLbl);
    declareOutlet("providerImg", providerImg);
    declareOutlet("branchesLbl", branchesLbl);
}

void CarProvidersListCell::registerWithLoader() {
    static std::once_flag once;
    std::call_once(once, [] { LayoutLoader::registerClass<CarProvidersListCell>("CarProvidersListCell"); });
}

void CarProvidersListCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    showPlaceholder(*this);
}

void CarProvidersListCell::hideSkeletonView() { hidePlaceholder(*this); }

void CarProvidersListCell::configureCell(const CarProvider&) {}

void CarProvidersListCell::providerName(const std::string& with) {
    if (auto label = providerNameLbl.lock()) label->setText(with);
}

void CarProvidersListCell::providerRate(const std::string& with) {
    if (auto label = providerRateLbl.lock()) label->setText(with);
}

void CarProvidersListCell::branches(const std::string& with) {
    if (auto label = branchesLbl.lock()) label->setText(with + " ");
}

void CarProvidersListCell::logoUrl(const std::string& with) {
    if (auto image = providerImg.lock()) ImageShowing().showImage(with, image, "carAvatar");
}

}  // namespace quil
