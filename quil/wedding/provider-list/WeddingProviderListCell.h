#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/paging/ProviderRowCell.h"
#include "quil/wedding/provider-list/WeddingProviderListCellProtocol.h"

#include "platform/uikit/UIButton.h"

#include <memory>
#include <string>

namespace quil {

// A row of the wedding provider list (ProviderRowCell), "wedAvatar" when a logo cannot be loaded,
// with a favourite button that does nothing.
class WeddingProviderListCell : public ProviderRowCell<WeddingProviderListCellProtocol> {
public:
    static constexpr const char* avatarName = "wedAvatar";

    WeddingProviderListCell();

    std::string className() const override { return "WeddingProviderListCell"; }
    std::string ownerClassName() const override { return "WeddingProviderListCell"; }
    // Makes the class known to layout files (once).
    static void registerWithLoader();

    // The favourite button's action: nothing.
    virtual void favAction(const std::shared_ptr<UIView>& sender);

    void branches(const std::string& with) override;

    std::weak_ptr<UIButton> favBtn;
    std::weak_ptr<UIView> favView;
};

}  // namespace quil
