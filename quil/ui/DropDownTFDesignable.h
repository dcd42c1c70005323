#pragma once

#include "platform/uikit/UITextField.h"
#include "quil/core/PlatformNames.h"
#include "quil/ui/TextFieldPadding.h"

#include <memory>
#include <string>

namespace quil {

// A rounded (10), clipped text field with a `paddingTxt` left spacer, for fields that open a
// drop-down list.
class DropDownTFDesignable : public UITextField {
public:
    DropDownTFDesignable();
    explicit DropDownTFDesignable(CGRect frame);
    // What a layout file makes.
    static std::shared_ptr<DropDownTFDesignable> fromLayoutFile();

    std::string className() const override { return "DropDownTFDesignable"; }
    static void registerWithLoader();

    void setup();
    // A spacer of the width `paddingTxt`.
    void setPaddingPoints();

    void setFrame(CGRect frame) override;
    void awakeFromNib() override;
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

private:
    struct FromLayoutFile {};
    explicit DropDownTFDesignable(FromLayoutFile);

    TextFieldPadding layoutSpacer_;
};

}  // namespace quil
