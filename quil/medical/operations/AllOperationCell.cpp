/*
 * Binds the operations row's outlets and the heart action by name, then writes the presenter's
 * texts, picture and favourite flag into them. Each setter locks its weak outlet and does nothing
 * if the view is gone or was never connected. The list screen registers the class from its
 * constructor, before it registers the row's layout.
 */
#include "quil/medical/operations/AllOperationCell.h"

#include "quil/ui/ImageShowing.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIImage.h"

#include <mutex>

namespace quil {

AllOperationCell::AllOperationCell() {
    // Each string ties the member to the layout's outlet of the same name.
    declareOutlet("operationNameLbl", operationNameLbl);
    declareOutlet("categoryNameLbl", categoryNameLbl);
    declareOutlet("rateLbl", rateLbl);
    declareOutlet("priceLbl", priceLbl);
    declareOutlet("docImg1", docImg1);
    declareOutlet("favBtn", favBtn);
    declareOutlet("favView", favView);
    declareOutlet("providerBtnOutlet", providerBtnOutlet);
    declareAction("favAction", [this](const std::shared_ptr<UIView>& sender) { favAction(sender); });
}

void AllOperationCell::registerWithLoader() {
    static std::once_flag once;
    // Because of call_once, building the screen many times, even from several threads, registers
    // the class a single time.
    std::call_once(once, [] { LayoutLoader::registerClass<AllOperationCell>("AllOperationCell"); });
}

void AllOperationCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    // Rows start with touches off, and only hideSkeletonView turns them back on.
    setUserInteractionEnabled(false);
}

void AllOperationCell::hideSkeletonView() { setUserInteractionEnabled(true); }

void AllOperationCell::favAction(const std::shared_ptr<UIView>&) {}

void AllOperationCell::show(const std::weak_ptr<UILabel>& label, const std::string& text) {
    if (auto shown = label.lock()) shown->setText(text);
}

void AllOperationCell::operationName(const std::string& with) { show(operationNameLbl, with); }

void AllOperationCell::categoryName(const std::string& with) { show(categoryNameLbl, with); }

void AllOperationCell::rate(const std::string& with) { show(rateLbl, with); }

void AllOperationCell::price(const std::string& with) { show(priceLbl, with); }

void AllOperationCell::operationImage(const std::string& with) {
    if (auto image = docImg1.lock()) ImageShowing().showImage(with, image, avatarName);
}

void AllOperationCell::isFav(bool with) {
    if (with) animated = 1;
    if (auto button = favBtn.lock())
        button->setImage(UIImage::named(with ? favouriteImage : notFavouriteImage), UIControlState::normal);
}

}  // namespace quil
