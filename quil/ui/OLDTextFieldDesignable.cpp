/*
 * Builds the OLDTextFieldDesignable text field. setup gives it a faint grey bordered look,
 * addBorder a dark-blue border and glow, and removeBorder returns the field to grey. The
 * constructor declares the two named actions, but only fromLayoutFile wires them to the start and
 * end of editing. Padding takes two paths: setPadding applies it at once, while a field made by a
 * layout file defers a paddingTxt spacer in layoutSpacer_, which setFrame, awakeFromNib or
 * setValueForKey then realizes.
 */
#include "quil/ui/OLDTextFieldDesignable.h"

#include "platform/uikit/LayoutLoader.h"
#include "quil/core/MessageValues.h"
#include "quil/ui/DesignableValues.h"
#include "quil/ui/ToolkitColors.h"

namespace quil {

OLDTextFieldDesignable::OLDTextFieldDesignable() : OLDTextFieldDesignable(CGRect()) {}

// padding_ starts at paddingTxt, so padding() reads that value even before any spacer is put.
OLDTextFieldDesignable::OLDTextFieldDesignable(CGRect frame) : UITextField(frame), padding_(paddingTxt) {
    declareAction("activeTextFieldColor", [this](const std::shared_ptr<UIView>&) { activeTextFieldColor(); });
    declareAction("deactiveTextFieldColor", [this](const std::shared_ptr<UIView>&) { deactiveTextFieldColor(); });
    setup();
}

std::shared_ptr<OLDTextFieldDesignable> OLDTextFieldDesignable::fromLayoutFile() {
    auto field = std::make_shared<OLDTextFieldDesignable>();
    field->layoutSpacer_.defer(paddingTxt);
    // The field is passed as its own target through its ActionTarget base, so the actions declared
    // in the constructor run on it.
    std::shared_ptr<ActionTarget> self = field;
    field->addTarget(self, "activeTextFieldColor", UIControlEvents::editingDidBegin);
    field->addTarget(self, "deactiveTextFieldColor", UIControlEvents::editingDidEnd);
    return field;
}

void OLDTextFieldDesignable::registerWithLoader() {
    LayoutLoader::registerFactory("OLDTextFieldDesignable", [] { return fromLayoutFile(); });
}

void OLDTextFieldDesignable::setCornerRadius(float radius) {
    cornerRadius_ = radius;
    // setup also resets the border colour, width and masking, which undoes an addBorder look
    // applied while editing.
    setup();
}

void OLDTextFieldDesignable::setPadding(CGFloat padding) {
    padding_ = padding;
    setPaddingPoints(padding);
}

void OLDTextFieldDesignable::setup() {
    layer()->cornerRadius = static_cast<CGFloat>(cornerRadius_);
    layer()->borderColor = ToolkitColors::faintBorderGrey.cgColor();
    layer()->borderWidth = 1;
    layer()->masksToBounds = true;
}

void OLDTextFieldDesignable::addBorder() {
    setBackgroundColor(UIColor::white());
    layer()->masksToBounds = true;
    layer()->shadowColor = ToolkitColors::editingBlue.cgColor();
    layer()->borderColor = ToolkitColors::editingBlue.cgColor();
    layer()->shadowOffset = CGSize{0, 0};
    layer()->shadowOpacity = 1;
    setBackgroundColor(UIColor::white());
    layer()->cornerRadius = 20;
}

void OLDTextFieldDesignable::removeBorder() {
    setBackgroundColor(UIColor::white());
    layer()->masksToBounds = true;
    layer()->shadowColor = UIColor::clear().cgColor();
    layer()->borderColor = ToolkitColors::faintBorderGrey.cgColor();
    layer()->shadowOffset = CGSize{0, 0};
    layer()->shadowOpacity = 0;
    setBackgroundColor(UIColor::white());
    layer()->cornerRadius = 20;
}

void OLDTextFieldDesignable::setPaddingPoints(CGFloat padding) { TextFieldPadding::setPaddingPoints(*this, padding); }

void OLDTextFieldDesignable::setFrame(CGRect frame) {
    UITextField::setFrame(frame);
    // The deferred spacer is realized only after the base class has taken the new frame.
    layoutSpacer_.realize(*this);
}

void OLDTextFieldDesignable::awakeFromNib() {
    layoutSpacer_.realize(*this);
    UITextField::awakeFromNib();
}

bool OLDTextFieldDesignable::setValueForKey(const std::string& key, const LayoutValue& value) {
    // Realizing first means the deferred spacer is in place before a "padding" key applies its own
    // width.
    layoutSpacer_.realize(*this);
    if (key == "cornerRadius") {
        // 20 and paddingTxt are passed as the fallbacks for these keys, the same as the field's
        // starting values.
        setCornerRadius(static_cast<float>(DesignableValues::number(*this, key, value, 20)));
    } else if (key == "padding") {
        setPadding(DesignableValues::number(*this, key, value, paddingTxt));
    } else {
        return UITextField::setValueForKey(key, value);
    }
    return true;
}

}  // namespace quil
