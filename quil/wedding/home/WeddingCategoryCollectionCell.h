#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/strips/ProviderCardCell.h"
#include "quil/wedding/home/WeddingProviderCellProtocol.h"

#include "platform/uikit/UIButton.h"

#include <memory>
#include <string>

namespace quil {

// A provider card in a wedding home strip: logo ("wedAvatar" when it cannot be loaded), rating,
// name, branch count and a favourite button that does nothing.
class WeddingCategoryCollectionCell : public ProviderCardCell, public WeddingProviderCellProtocol {
public:
    static constexpr const char* avatarName = "wedAvatar";

    WeddingCategoryCollectionCell();

    std::string className() const override { return "WeddingCategoryCollectionCell"; }
    // Makes the class known to layout files (once).
    static void registerWithLoader();

    // The favourite button's action: nothing.
    virtual void favAction(const std::shared_ptr<UIView>& sender);

    void setRate(const std::string& with) override { ProviderCardCell::setRate(with); }
    void setImage(const std::string& with) override { ProviderCardCell::setImage(with); }
    void setProviderName(const std::string& with) override { ProviderCardCell::setProviderName(with); }
    // The count followed by one space.
    void setnoOfBranches(const std::string& with) override;

    std::weak_ptr<UIButton> favBtn;
    std::weak_ptr<UIView> favView;
};

}  // namespace quil
