/*
 * Gives UILabel, UITextView and UITextField a substituteFontName property in the object runtime.
 * The getter reads the control's current font name, and the setter swaps the font family while
 * keeping the face and point size. A layout value reaches setSubstituteFontName through the
 * runtime setter, which pulls out text with ControlAttributes and calls substitute, which asks
 * substitutedName for the new name. registerWithRuntime calls UIKitRuntime::registerClasses first
 * and leaves any selector the class already answers untouched.
 */
#include "quil/ui/FontSubstitution.h"

#include "platform/foundation/TextUtilities.h"
#include "platform/runtime/Runtime.h"
#include "platform/uikit/ControlAttributes.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIKitRuntime.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"
#include "quil/core/PlatformNames.h"

#include <functional>

namespace quil {

namespace {

template <class Control>
void substitute(Control& control, const std::string& family) {
    // The old font is read before setFont so its name and size describe it; family "Avenir" on
    // "Helvetica-Bold" at 17 gives "Avenir-Bold" at 17.
    const auto& current = control.font();
    control.setFont(UIFont::named(FontSubstitution::substitutedName(family, current->fontName()), current->pointSize()));
}

template <class Control>
void defineFor(Runtime& runtime, const std::string& cls) {
    using Getter = std::function<std::string(UIView*)>;
    // Each selector is defined only when the class does not already answer it, so a second
    // registration keeps the first definition.
    if (!runtime.respondsToSelector(cls, "substituteFontName"))
        runtime.define(cls, "substituteFontName",
                       Getter([](UIView* view) { return substituteFontName(dynamic_cast<Control&>(*view)); }));
    if (!runtime.respondsToSelector(cls, UIKitRuntime::setterSelector("substituteFontName")))
        runtime.define(cls, UIKitRuntime::setterSelector("substituteFontName"),
                       UIKitRuntime::SetterMethod([](UIView* view, const LayoutValue& value) {
                           auto& control = dynamic_cast<Control&>(*view);
                           // A value that gives no text leaves the font as it is.
                           const auto name = ControlAttributes::text(control, "substituteFontName", value);
                           if (name) setSubstituteFontName(control, *name);
                       }));
}

}  // namespace

std::string FontSubstitution::substitutedName(const std::string& family, const std::string& currentFontName) {
    const std::string current = TextUtilities::asciiLowercased(currentFontName);
    // The checks run in order, so a name with both "bold" and "light" gets "-Bold", and "Italic"
    // matches none and gives the bare family.
    if (current.find("bold") != std::string::npos) return family + "-Bold";
    if (current.find("regular") != std::string::npos) return family + "-Regular";
    if (current.find("light") != std::string::npos) return family + "-Light";
    return family;
}

std::string substituteFontName(const UILabel& label) { return label.font()->fontName(); }
void setSubstituteFontName(UILabel& label, const std::string& name) { substitute(label, name); }
std::string substituteFontName(const UITextView& textView) { return textView.font()->fontName(); }
void setSubstituteFontName(UITextView& textView, const std::string& name) { substitute(textView, name); }
std::string substituteFontName(const UITextField& textField) { return textField.font()->fontName(); }
void setSubstituteFontName(UITextField& textField, const std::string& name) { substitute(textField, name); }

void FontSubstitution::registerWithRuntime() {
    UIKitRuntime::registerClasses();
    Runtime& runtime = Runtime::shared();
    defineFor<UILabel>(runtime, "UILabel");
    defineFor<UITextView>(runtime, "UITextView");
    defineFor<UITextField>(runtime, "UITextField");
}

}  // namespace quil
