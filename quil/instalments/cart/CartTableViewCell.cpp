/*
 * A cart row's view. Outlets and the delete action are declared by name for the layout loader. The
 * skeleton appears when the cell is loaded and is removed by hideSkeletonView(). The
 * CartCellProtocol setters write into whichever outlets still exist.
 */
#include "quil/instalments/cart/CartTableViewCell.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "quil/instalments/cart/Cart.h"
#include "quil/ui/ImageShowing.h"
#include "quil/ui/PlaceholderCell.h"

#include <mutex>

namespace quil {

CartTableViewCell::CartTableViewCell() {
    declareOutlet("titleLbl", titleLbl);
    declareOutlet("subTitleLbl", subTitleLbl);
    declareOutlet("priceLbl", priceLbl);
    declareOutlet("img", img);
    declareAction("deletePressed", [this](const std::shared_ptr<UIView>& sender) { deletePressed(sender); });
}

void CartTableViewCell::registerWithLoader() {
    static std::once_flag once;
    // std::call_once runs the registration once, even when several screens call this at the same
    // moment.
    std::call_once(once, [] { LayoutLoader::registerClass<CartTableViewCell>("CartTableViewCell"); });
}

void CartTableViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    // Every freshly loaded row starts as a skeleton and stays one until the screen fills it.
    showPlaceholder(*this);
}

void CartTableViewCell::hideSkeletonView() {
    hidePlaceholder(*this);
}

// Only the id is kept here. The texts arrive through the CartCellProtocol setters.
void CartTableViewCell::configureCell(const Cart& obj) { itemId = obj.itemUID; }

void CartTableViewCell::deletePressed(const std::shared_ptr<UIView>&) {
    // With no handler set, the press does nothing. A cell never given an item hands over an empty
    // id.
    if (deleteActionHandler) deleteActionHandler(itemId);
}

void CartTableViewCell::setTitle(const std::string& with) {
    if (auto label = titleLbl.lock()) label->setText(with);
}

void CartTableViewCell::setSubTitle(const std::string& with) {
    if (auto label = subTitleLbl.lock()) label->setText(with);
}

void CartTableViewCell::setPrice(const std::string& with) {
    if (auto label = priceLbl.lock()) label->setText(with);
}

void CartTableViewCell::showImage(const std::string& with) {
    if (auto imageView = img.lock()) ImageShowing().showImage(with, imageView, placeholderImageName);
}

}  // namespace quil
