#pragma once

#include "platform/uikit/UICollectionReusableView.h"

#include <string>

namespace quil_platform {

// An item of a collection view.
class UICollectionViewCell : public UICollectionReusableView {
public:
    using UICollectionReusableView::UICollectionReusableView;

    std::string className() const override { return "UICollectionViewCell"; }

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }

    // Clears the selection and highlight; everything else stays.
    void prepareForReuse() override;

    static void registerWithLoader();

private:
    bool selected_ = false;
    bool highlighted_ = false;
};

}  // namespace quil_platform
