/*
 * Reads and writes the preferred-language list in the standard user defaults. The getters fall
 * back to "en" when the value is missing, is not a list, is empty or does not start with a text.
 */
#include "quil/core/localization/L102Language.h"

#include "platform/foundation/DefaultsValue.h"
#include "platform/foundation/TextUtilities.h"
#include "platform/foundation/UserDefaults.h"

#include <vector>

namespace quil {

const Lazy<std::string> APPLE_LANGUAGE_KEY([] { return std::string("AppleLanguages"); });

namespace {
constexpr const char* fallbackLanguage = "en";
}  // namespace

std::string L102Language::currentAppleLanguage() {
    // graphemePrefix counts characters, not bytes, so "ar-EG" gives "ar".
    return TextUtilities::graphemePrefix(currentAppleLanguageFull(), 2);
}

std::string L102Language::currentAppleLanguageFull() {
    const auto stored = UserDefaults::standard().object(*APPLE_LANGUAGE_KEY);
    if (!stored) return fallbackLanguage;
    const auto* languages = stored->array();
    if (languages == nullptr || languages->empty()) return fallbackLanguage;
    const std::string* first = languages->front().string();
    return first != nullptr ? *first : fallbackLanguage;
}

void L102Language::setAppleLAnguageTo(const std::string& lang) {
    // The previous language is read before the write, so setting "fr" while "ar-EG" is stored
    // gives ["fr", "ar"].
    const std::vector<std::string> languages{lang, currentAppleLanguage()};
    UserDefaults& defaults = UserDefaults::standard();
    defaults.set(DefaultsValue(languages), *APPLE_LANGUAGE_KEY);
    defaults.synchronize();
}

bool L102Language::isRTL() { return currentAppleLanguage() == "ar"; }

}  // namespace quil
