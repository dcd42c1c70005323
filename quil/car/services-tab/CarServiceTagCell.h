#pragma once

#include "quil/core/PlatformNames.h"

#include "platform/uikit/UICollectionViewCell.h"

#include <memory>
#include <string>

namespace quil {

// A text tag: one service on the services tab, one brand on the brands tab. Loaded from the
// layout file "CarServiceTagCell", reused under "CarServiceTagCell".
class CarServiceTagCell : public UICollectionViewCell {
public:
    static constexpr const char* nibName = "CarServiceTagCell";
    static constexpr const char* cellIdentifier = "CarServiceTagCell";

    CarServiceTagCell();

    std::string className() const override { return "CarServiceTagCell"; }
    static void registerWithLoader();

    // Touches on, then any skeleton of the tag away.
    virtual void hideSkeletonView();
    virtual void configureCell(const std::string& item);

    std::weak_ptr<UILabel> nameLbl;
};

}  // namespace quil
