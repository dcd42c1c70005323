#pragma once

#include "platform/uikit/UITableViewCell.h"
#include "quil/core/PlatformNames.h"
#include "quil/instalments/cart/CartCellProtocol.h"

#include <functional>
#include <memory>
#include <string>

namespace quil {

struct Cart;

// A cart row: title, subtitle, monthly-instalment line, image and a delete button. Loaded from its
// layout file showing a skeleton and taking no touches until the screen fills it.
class CartTableViewCell : public UITableViewCell, public CartCellProtocol {
public:
    // The image shown when an item's image cannot be loaded.
    static constexpr const char* placeholderImageName = "defualtAvatar";

    CartTableViewCell();

    std::string className() const override { return "CartTableViewCell"; }
    std::string ownerClassName() const override { return "CartTableViewCell"; }
    // Makes the class known to layout files (once).
    static void registerWithLoader();

    void awakeFromNib() override;
    // Touches on, then the skeleton away.
    void hideSkeletonView();
    // Keeps the item's id for the delete handler.
    void configureCell(const Cart& obj);
    // The delete button's action: hands `itemId` to the handler, when there is one.
    void deletePressed(const std::shared_ptr<UIView>& sender);

    // CartCellProtocol
    void setTitle(const std::string& with) override;
    void setSubTitle(const std::string& with) override;
    void setPrice(const std::string& with) override;
    void showImage(const std::string& with) override;

    std::weak_ptr<UILabel> titleLbl;
    std::weak_ptr<UILabel> subTitleLbl;
    std::weak_ptr<UILabel> priceLbl;
    std::weak_ptr<UIImageView> img;
    std::function<void(const std::string&)> deleteActionHandler;
    std::string itemId;
};

}  // namespace quil
