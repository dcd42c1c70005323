#pragma once

#include "platform/uikit/ActionTarget.h"
#include "platform/uikit/UITextField.h"
#include "quil/core/PlatformNames.h"
#include "quil/ui/TextFieldPadding.h"

#include <memory>
#include <string>

namespace quil {

// A padded text field with a faint grey border that turns dark blue while the field is edited.
// Only a field made by a layout file follows its editing (and starts with a `paddingTxt`
// spacer); one made in code keeps the `setup()` look and has no spacer until `padding` is set.
class OLDTextFieldDesignable : public UITextField, public ActionTarget {
public:
    OLDTextFieldDesignable();
    explicit OLDTextFieldDesignable(CGRect frame);
    // What a layout file makes.
    static std::shared_ptr<OLDTextFieldDesignable> fromLayoutFile();

    std::string className() const override { return "OLDTextFieldDesignable"; }
    static void registerWithLoader();

    float cornerRadius() const { return cornerRadius_; }
    // Runs `setup()` again.
    void setCornerRadius(float radius);
    CGFloat padding() const { return padding_; }
    // Also puts a spacer of that width.
    void setPadding(CGFloat padding);

    void setup();
    void addBorder();
    void removeBorder();
    void setPaddingPoints(CGFloat padding);
    // Actions "activeTextFieldColor" and "deactiveTextFieldColor".
    void activeTextFieldColor() { addBorder(); }
    void deactiveTextFieldColor() { removeBorder(); }

    void setFrame(CGRect frame) override;
    void awakeFromNib() override;
    // Keys: "cornerRadius", "padding"; UITextField's keys.
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

private:
    float cornerRadius_ = 20;
    CGFloat padding_;
    TextFieldPadding layoutSpacer_;
};

}  // namespace quil
