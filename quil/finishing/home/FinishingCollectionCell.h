#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/finishing/home/FinishingProvider.h"
#include "quil/finishing/home/FinishingProviderCellProtocol.h"
#include "quil/ui/strips/ProviderCardCell.h"

#include <memory>
#include <string>

namespace quil {

// A provider card in a finishing home strip: logo ("finishingAvatar" when it cannot be loaded),
// rating, name and the starting price with its pricing type.
class FinishingCollectionCell : public ProviderCardCell, public FinishingProviderCellProtocol {
public:
    static constexpr const char* avatarName = "finishingAvatar";

    FinishingCollectionCell();

    std::string className() const override { return "FinishingCollectionCell"; }
    // Makes the class known to layout files (once).
    static void registerWithLoader();

    void setRate(const std::string& with) override { ProviderCardCell::setRate(with); }
    void setImage(const std::string& with) override { ProviderCardCell::setImage(with); }
    void setProviderName(const std::string& with) override { ProviderCardCell::setProviderName(with); }
    void startFrom(const std::string& with) override;

    // Fills the card from a record: its id kept in `opId`, rating and price as plain decimals, and
    // its `imageUrl` (not its logo) as the image.
    virtual void configureCell(const FinishingProvider& obj);

    std::weak_ptr<UILabel> startFromLbl;
    // The id of the provider last shown through configureCell.
    std::string opId;
};

}  // namespace quil
