#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/car/provider-list/CarProviderListCellProtocol.h"

#include "platform/uikit/UITableViewCell.h"

#include <memory>
#include <string>

namespace quil {

struct CarProvider;

// A row of the car provider list: logo ("carAvatar" when it cannot be loaded), name, rating and
// location count. Loaded from its layout file as a placeholder until the screen fills it.
class CarProvidersListCell : public UITableViewCell, public CarProviderListCellProtocol {
public:
    CarProvidersListCell();

    std::string className() const override { return "CarProvidersListCell"; }
    // Makes the class known to layout files (once).
    static void registerWithLoader();

    void awakeFromNib() override;
    // Touches on, then the skeleton away.
    virtual void hideSkeletonView();
    // Unused: the presenter fills the row through the four setters.
    virtual void configureCell(const CarProvider& obj);

    void providerName(const std::string& with) override;
    void providerRate(const std::string& with) override;
    // The count followed by one blank.
    void branches(const std::string& with) override;
    void logoUrl(const std::string& with) override;

    std::weak_ptr<UILabel> providerNameLbl;
    std::weak_ptr<UILabel> providerRateLbl;
    std::weak_ptr<UIImageView> providerImg;
    std::weak_ptr<UILabel> branchesLbl;
};

}  // namespace quil
