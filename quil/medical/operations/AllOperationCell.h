#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/medical/operations/AllOperationCellProtocol.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableViewCell.h"

#include <memory>
#include <string>

namespace quil {

// An operations row: operation and category names, rating, price, the owner's picture
// ("doctorAvatar" when it cannot be loaded) and the favourite heart, each shown as the presenter
// gives it. It shows no skeleton and takes no touches: nothing turns them on.
class AllOperationCell : public UITableViewCell, public AllOperationCellProtocol {
public:
    static constexpr const char* avatarName = "doctorAvatar";
    static constexpr const char* favouriteImage = "icon-heart";
    static constexpr const char* notFavouriteImage = "icon-heart-unfill";

    AllOperationCell();

    std::string className() const override { return "AllOperationCell"; }
    std::string ownerClassName() const override { return "AllOperationCell"; }
    // Makes the class known to layout files (once).
    static void registerWithLoader();

    // Touches off.
    void awakeFromNib() override;
    // Touches on; nothing calls it.
    virtual void hideSkeletonView();
    // The heart's action: nothing.
    virtual void favAction(const std::shared_ptr<UIView>& sender);

    void operationName(const std::string& with) override;
    void categoryName(const std::string& with) override;
    void rate(const std::string& with) override;
    void price(const std::string& with) override;
    void operationImage(const std::string& with) override;
    // The filled or the empty heart; a favourite also sets `animated` to 1 for good.
    void isFav(bool with) override;

    std::weak_ptr<UILabel> operationNameLbl;
    std::weak_ptr<UILabel> categoryNameLbl;
    std::weak_ptr<UILabel> rateLbl;
    std::weak_ptr<UILabel> priceLbl;
    std::weak_ptr<UIImageView> docImg1;
    std::weak_ptr<UIButton> favBtn;
    std::weak_ptr<UIView> favView;
    std::weak_ptr<UIButton> providerBtnOutlet;
    std::string opId;
    int animated = 0;

private:
    static void show(const std::weak_ptr<UILabel>& label, const std::string& text);
};

}  // namespace quil
