#pragma once

#include "platform/uikit/UITextField.h"
#include "quil/core/PlatformNames.h"
#include "quil/ui/TextFieldPadding.h"

#include <memory>
#include <string>

namespace quil {

// A text field with a white background, dark-blue text, rounded corners (13), a soft grey glow and
// an inner left padding. Made in code it has no spacer until `padding` is assigned; made by a
// layout file it starts with a `paddingTxt` spacer, and a "padding" attribute replaces it.
class TextFieldDesignable : public UITextField {
public:
    TextFieldDesignable();
    explicit TextFieldDesignable(CGRect frame);
    // What a layout file makes.
    static std::shared_ptr<TextFieldDesignable> fromLayoutFile();

    std::string className() const override { return "TextFieldDesignable"; }
    static void registerWithLoader();

    CGFloat padding() const { return padding_; }
    // Also puts a spacer of that width.
    void setPadding(CGFloat padding);

    void addShadowToTextField(UIColor color, CGFloat cornerRadius);
    void addShadowToTextField(CGFloat cornerRadius) { addShadowToTextField(UIColor::gray(), cornerRadius); }
    void setup();
    void setPaddingPoints(CGFloat padding);

    void setFrame(CGRect frame) override;
    void awakeFromNib() override;
    // Keys: "padding"; UITextField's keys.
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

private:
    CGFloat padding_;
    TextFieldPadding layoutSpacer_;
};

}  // namespace quil
