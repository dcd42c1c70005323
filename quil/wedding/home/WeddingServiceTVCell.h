#pragma once

#include "quil/ui/strips/ProviderStripRowCell.h"
#include "quil/wedding/home/WeddingCategoryCellProtocol.h"

#include <string>

namespace quil {

// A wedding category row of the wedding home: name, "view all" and the strip of provider cards
// ("WeddingCategoryCollectionCell").
class WeddingServiceTVCell : public ProviderStripRowCell, public WeddingCategoryCellProtocol {
public:
    WeddingServiceTVCell();

    std::string className() const override { return "WeddingServiceTVCell"; }
    // Makes the class known to layout files (once), with its card.
    static void registerWithLoader();

    void setServiceName(const std::string& with) override { ProviderStripRowCell::setServiceName(with); }
};

}  // namespace quil
