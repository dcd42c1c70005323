#pragma once

namespace quil {

// Installs the run-time redirections that make the main bundle's texts, the application's layout
// direction and the alignment of every label, text field and button follow the stored language.
class L102Localizer {
public:
    // Exchanges, in order: Bundle "localizedStringForKey:value:table:", UIApplication
    // "userInterfaceLayoutDirection", then "layoutSubviews" of UITextField, UILabel and UIButton,
    // each with its replacement. Process-wide; a second call restores the platform behaviour.
    static void DoTheMagic();
};

}  // namespace quil
