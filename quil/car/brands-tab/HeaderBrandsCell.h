#pragma once

#include "quil/core/PlatformNames.h"

#include "platform/uikit/UICollectionReusableView.h"

#include <memory>
#include <string>

namespace quil {

// The section header of the brands tab: one brand group's name. Loaded from the layout file
// "HeaderBrandsCell"; every header made writes one console line.
class HeaderBrandsCell : public UICollectionReusableView {
public:
    static constexpr const char* nibName = "HeaderBrandsCell";

    HeaderBrandsCell();
    explicit HeaderBrandsCell(CGRect frame);

    std::string className() const override { return "HeaderBrandsCell"; }
    std::string ownerClassName() const override { return "HeaderBrandsCell"; }
    static void registerWithLoader();

    // Writes "hello there from SupView".
    virtual void myCustomInit();

    std::weak_ptr<UILabel> titleLabel;
};

}  // namespace quil
