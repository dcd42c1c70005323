/*
 * The home row cell. Its constructor binds three outlets, and the class registers once with the
 * layout loader. A loaded cell shows a placeholder until hideSkeletonView removes it, and each
 * setter writes to its outlet only while that view is still alive.
 */
#include "quil/home/home/ProfileTableViewCell.h"

#include "quil/ui/PlaceholderCell.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

#include <mutex>

namespace quil {

ProfileTableViewCell::ProfileTableViewCell() {
    declareOutlet("titleLbl", titleLbl_);
    declareOutlet("cellImg", cellImg_);
    declareOutlet("arrowIcon", arrowIcon_);
}

void ProfileTableViewCell::registerWithLoader() {
    // The function-local once_flag makes repeated calls, even from several threads, register the
    // class a single time.
    static std::once_flag once;
    std::call_once(once, [] { LayoutLoader::registerClass<ProfileTableViewCell>("ProfileTableViewCell"); });
}

void ProfileTableViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    // The base wake-up runs first, so the placeholder covers a fully loaded cell.
    showPlaceholder(*this);
}

void ProfileTableViewCell::hideSkeletonView() { hidePlaceholder(*this); }

void ProfileTableViewCell::setServiceName(const std::string& with) {
    // Outlets are weak; a released label makes this a no-op.
    if (auto label = titleLbl()) label->setText(with);
}

void ProfileTableViewCell::setServiceImage(const std::string& with) {
    if (auto imageView = cellImg()) imageView->setImage(UIImage::named(with));
}

}  // namespace quil
