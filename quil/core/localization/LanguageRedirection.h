#pragma once

#include "platform/uikit/UIApplication.h"
#include "quil/core/PlatformNames.h"

#include <optional>
#include <string>

namespace quil_platform {
class Bundle;
class UIButton;
class UILabel;
class UITextField;
}  // namespace quil_platform

namespace quil {

// The replacement implementations that `L102Localizer::DoTheMagic()` exchanges with the platform's
// own. Each reaches the platform behaviour by sending its own selector, which holds the platform
// implementation once the exchange is in place.
class LanguageRedirection {
public:
    static constexpr const char* specialLocalizedStringSelector = "specialLocalizedStringForKey:value:table:";
    static constexpr const char* layoutDirectionSelector = "cstm_userInterfaceLayoutDirection";
    static constexpr const char* layoutSubviewsSelector = "cstmlayoutSubviews";

    // Adds the replacement methods to "Bundle", "UIApplication", "UITextField", "UILabel" and
    // "UIButton" where the class has none of its own yet, so an exchanged pair stays exchanged.
    static void registerReplacementMethods();

    // The main bundle reads the folder of the stored language: "<full>.lproj", else
    // "<two letters>.lproj", else "en.lproj", else its own platform lookup. Other bundles keep
    // the platform lookup.
    static std::string specialLocalizedStringForKey(const Bundle* self, std::string key,
                                                    std::optional<std::string> value,
                                                    std::optional<std::string> table);
    // Right to left exactly when the stored language is "ar", read on every call.
    static UIUserInterfaceLayoutDirection cstm_userInterfaceLayoutDirection(UIApplication* self);
    // The platform layout, then the alignment rule for views with a tag of 0 or less: labels and
    // text fields align right in a right-to-left application and left otherwise, buttons place
    // their content the same way; centred views stay centred.
    static void cstmlayoutSubviews(UILabel* self);
    static void cstmlayoutSubviews(UITextField* self);
    static void cstmlayoutSubviews(UIButton* self);
};

}  // namespace quil
