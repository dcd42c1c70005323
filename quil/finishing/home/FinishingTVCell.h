#pragma once

#include "quil/finishing/home/FinishingCategoryCellProtocol.h"
#include "quil/ui/strips/ProviderStripRowCell.h"

#include <string>

namespace quil {

// A finishing category row of the finishing home: name, "view all" and the strip of provider
// cards ("FinishingCollectionCell"). `subName(with:)` shows the name; the name's label is the
// shared row's outlet `ProviderStripRowCell::subName`.
class FinishingTVCell : public ProviderStripRowCell, public FinishingCategoryCellProtocol {
public:
    FinishingTVCell();

    std::string className() const override { return "FinishingTVCell"; }
    // Makes the class known to layout files (once), with its card.
    static void registerWithLoader();

    void subName(const std::string& with) override { setServiceName(with); }
};

}  // namespace quil
