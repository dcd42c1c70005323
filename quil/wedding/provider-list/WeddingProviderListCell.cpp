#include "quil/wedding/provider-list/WeddingProviderListCell.h"

#include "quil/ui/ImageShowing.h"
#include "quil/ui/PlaceholderCell.h"

#include "platform/uikit/LayoutLoader.h"

#include <mutex>

namespace quil {

WeddingProviderListCell::WeddingProviderListCell() {
    declareOutlet("providerNameLbl", providerNameLbl);
    declareOutlet("providerRateLbl", providerRateLbl);
    declareOutlet("providerImg", providerImg);
    declareOutlet("branchesLbl", branchesLbl);
    declareOutlet("favBtn", favBtn);
    declareOutlet("favView", favView);
    declareAction("favAction", [this](const std::shared_ptr<UIView>& sender) { favAction(sender); });
}

void WeddingProviderListCell::registerWithLoader() {
    static std::once_flag once;
    std::call_once(once, [] { LayoutLoader::registerClass<WeddingProviderListCell>("WeddingProviderListCell"); });
}

void WeddingProviderListCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    showPlaceholder(*this);
}

void WeddingProviderListCell::hideSkeletonView() { hidePlaceholder(*this); }

void WeddingProviderListCell::favAction(const std::shared_ptr<UIView>&) {}

void WeddingProviderListCell::providerName(const std::string& with) {
    if (auto label = providerNameLbl.lock()) label->setText(with);
}

void WeddingProviderListCell::providerRate(const std::string& with) {
    if (auto label = providerRateLbl.lock()) label->setText(with);
}

void WeddingProviderListCell::branches(const std::string& with) {
    if (auto label = branchesLbl.lock()) label->setText(with);
}

void WeddingProviderListCell::logoUrl(const std::string& with) {
    if (auto image = providerImg.lock()) ImageShowing().showImage(with, image, avatarName);
}

}  // namespace quil
