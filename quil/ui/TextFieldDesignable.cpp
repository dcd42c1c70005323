/*
 * A styled text field: `setup` gives it a white background, a rounded grey glow and blue text, and
 * padding comes from a spacer view. Made in code, `padding_` holds `paddingTxt` but no spacer
 * exists until `setPadding`. Made by the loader, a deferred spacer is realized at the first frame,
 * key or `awakeFromNib`, and a "padding" key then puts its own.
 */
#include "quil/ui/TextFieldDesignable.h"

#include "platform/uikit/LayoutLoader.h"
#include "quil/core/MessageValues.h"
#include "quil/ui/DesignableValues.h"
#include "quil/ui/ToolkitColors.h"

namespace quil {

TextFieldDesignable::TextFieldDesignable() : TextFieldDesignable(CGRect()) {}

// No spacer is set here; only `setPadding` or the deferred layout path puts one.
TextFieldDesignable::TextFieldDesignable(CGRect frame) : UITextField(frame), padding_(paddingTxt) { setup(); }

std::shared_ptr<TextFieldDesignable> TextFieldDesignable::fromLayoutFile() {
    auto field = std::make_shared<TextFieldDesignable>();
    // Deferred because the field has no frame yet, so a spacer made now would be zero high.
    field->layoutSpacer_.defer(paddingTxt);
    return field;
}

void TextFieldDesignable::registerWithLoader() {
    LayoutLoader::registerFactory("TextFieldDesignable", [] { return fromLayoutFile(); });
}

void TextFieldDesignable::setPadding(CGFloat padding) {
    padding_ = padding;
    setPaddingPoints(padding);
}

void TextFieldDesignable::addShadowToTextField(UIColor color, CGFloat cornerRadius) {
    setBackgroundColor(UIColor::white());
    // Unmasked so the shadow drawn outside the bounds stays visible.
    layer()->masksToBounds = false;
    layer()->shadowColor = color.cgColor();
    // A zero offset at full opacity spreads the glow evenly on all sides.
    layer()->shadowOffset = CGSize{0, 0};
    layer()->shadowOpacity = 1;
    setBackgroundColor(UIColor::white());
    layer()->cornerRadius = cornerRadius;
    setBorderStyle(UITextBorderStyle::none);
    setTextColor(ToolkitColors::textBlue);
}

void TextFieldDesignable::setup() { addShadowToTextField(ToolkitColors::fieldGrey, 13); }

void TextFieldDesignable::setPaddingPoints(CGFloat padding) { TextFieldPadding::setPaddingPoints(*this, padding); }

void TextFieldDesignable::setFrame(CGRect frame) {
    UITextField::setFrame(frame);
    // Realized after the base call so the spacer takes the new frame's height.
    layoutSpacer_.realize(*this);
}

void TextFieldDesignable::awakeFromNib() {
    layoutSpacer_.realize(*this);
    UITextField::awakeFromNib();
}

bool TextFieldDesignable::setValueForKey(const std::string& key, const LayoutValue& value) {
    // Realized first so the pending spacer cannot land after, and replace, the one a "padding" key
    // puts.
    layoutSpacer_.realize(*this);
    if (key == "padding") {
        // `paddingTxt` is passed to the read alongside the key and value.
        setPadding(DesignableValues::number(*this, key, value, paddingTxt));
        return true;
    }
    return UITextField::setValueForKey(key, value);
}

}  // namespace quil
