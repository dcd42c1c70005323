#pragma once

#include <string>

#include "quil/core/PlatformNames.h"

namespace quil {

// `substituteFontName` of labels, text views and text fields: reading gives the name of the
// current font; writing a family name N replaces the family and keeps the face and the size: the
// current name, lowercased, chooses the suffix ("bold" -> "-Bold", else "regular" -> "-Regular",
// else "light" -> "-Light", else none) and the control takes the installed font "N<suffix>" at the
// current point size, or the platform's default font when no such font is installed.
// Layout files set it with the key "substituteFontName" (see FontSubstitution::registerWithRuntime).
std::string substituteFontName(const UILabel& label);
void setSubstituteFontName(UILabel& label, const std::string& name);
std::string substituteFontName(const UITextView& textView);
void setSubstituteFontName(UITextView& textView, const std::string& name);
std::string substituteFontName(const UITextField& textField);
void setSubstituteFontName(UITextField& textField, const std::string& name);

class FontSubstitution {
public:
    // The font name that writing `family` gives for a control whose font is `currentFontName`.
    static std::string substitutedName(const std::string& family, const std::string& currentFontName);
    // Adds the property to the object runtime of UILabel, UITextView and UITextField (getter
    // "substituteFontName", setter "setSubstituteFontName:"), when it is not there.
    static void registerWithRuntime();
};

}  // namespace quil
