#include "quil/home/services/ServicesCell.h"

#include "quil/ui/PlaceholderCell.h"
#include "quil/home/services/Services.h"
#include "quil/ui/ImageShowing.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

#include <mutex>

namespace quil {

ServicesCell::ServicesCell() {
    declareOutlet("image", image_);
    declareOutlet("name", name_);
}

void ServicesCell::registerWithLoader() {
    static std::once_flag once;
    std::call_once(once, [] { LayoutLoader::registerClass<ServicesCell>("ServicesCell"); });
}

void ServicesCell::awakeFromNib() {
    UICollectionViewCell::awakeFromNib();
    showPlaceholder(*this);
}

void ServicesCell::hideSkeletonView() { hidePlaceholder(*this); }

void ServicesCell::configureCell(const Services& obj) {
    setServiceName(obj.name.value_or(""));
    setServiceImage(obj.image);
}

void ServicesCell::setServiceName(const std::string& with) {
    if (auto label = name()) label->setText(with);
}

void ServicesCell::setServiceImage(const std::string& with) {
    ImageShowing().showImage(with, image(), "Logo");
}

}  // namespace quil
