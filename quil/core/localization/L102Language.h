#pragma once

#include "platform/foundation/Lazy.h"
#include "quil/core/PlatformNames.h"

#include <string>

namespace quil {

// The user-defaults key of the ordered preferred languages: "AppleLanguages".
extern const Lazy<std::string> APPLE_LANGUAGE_KEY;

// The interface language the host chose, kept as element 0 of the "AppleLanguages" list in the
// standard user defaults. A missing key, an empty list, a value that is not a list or a first
// element that is not a text count as "en".
class L102Language {
public:
    // The first two characters of the stored language ("ar" for "ar-EG"); a shorter one whole.
    static std::string currentAppleLanguage();
    // The stored language whole ("ar-EG").
    static std::string currentAppleLanguageFull();
    // Stores [lang, the two-letter language current before] and writes the defaults.
    static void setAppleLAnguageTo(const std::string& lang);
    // Exactly when the current language is "ar".
    static bool isRTL();

    L102Language() = default;
};

}  // namespace quil
