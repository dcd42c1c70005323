/*
 * Tests reading and writing the stored language list under the key the platform reads. A read
 * returns the first string of the stored list. It returns "en" when the key is absent, the list is
 * empty, the first entry is not a string, or the value is not a list. The short code is the first
 * two characters, and only the Arabic codes give RTL. Setting a language stores it first and the
 * previous language's short code second, and the result must survive a reload from disk.
 */
#include "quil/core/localization/L102Language.h"

#include "platform/foundation/DefaultsValue.h"
#include "platform/foundation/UserDefaults.h"
#include "tests/quil/core/localization/LocalizationFixture.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

using LanguageStoreTest = LocalizationFixture;

TEST_F(LanguageStoreTest, TheKeyIsTheOneThePlatformReads) {
    EXPECT_EQ(*APPLE_LANGUAGE_KEY, "AppleLanguages");
    EXPECT_EQ(*APPLE_LANGUAGE_KEY, Bundle::languagesKey);
}

TEST_F(LanguageStoreTest, ReadsTheFirstStoredLanguageAndItsFirstTwoCharacters) {
    const struct {
        std::optional<DefaultsValue> stored;
        std::string full;
        std::string shortCode;
        bool rtl;
    } cases[] = {
        {std::nullopt, "en", "en", false},                                 // absent key
        {DefaultsValue(DefaultsValue::Array{}), "en", "en", false},        // empty list
        {DefaultsValue(DefaultsValue::Array{DefaultsValue(7), DefaultsValue("ar")}), "en", "en", false},
        {DefaultsValue("ar"), "en", "en", false},                          // not a list at all
        {DefaultsValue(std::vector<std::string>{"ar-EG", "en"}), "ar-EG", "ar", true},
        {DefaultsValue(std::vector<std::string>{"ar"}), "ar", "ar", true},
        {DefaultsValue(std::vector<std::string>{"en-US", "ar"}), "en-US", "en", false},
        {DefaultsValue(std::vector<std::string>{"fa-IR"}), "fa-IR", "fa", false},  // only Arabic is RTL
        {DefaultsValue(std::vector<std::string>{"e"}), "e", "e", false},   // shorter: whole
        {DefaultsValue(std::vector<std::string>{""}), "", "", false},
        {DefaultsValue(std::vector<std::string>{"عربي"}), "عربي", "عر", false},  // characters, not bytes
    };
    // The same defaults store serves every case, so each case must set or remove the key before
    // reading, or the previous case's value would leak in.
    for (const auto& c : cases) {
        if (c.stored) {
            UserDefaults::standard().set(*c.stored, *APPLE_LANGUAGE_KEY);
        } else {
            UserDefaults::standard().removeObject(*APPLE_LANGUAGE_KEY);
        }
        EXPECT_EQ(L102Language::currentAppleLanguageFull(), c.full) << c.full;
        EXPECT_EQ(L102Language::currentAppleLanguage(), c.shortCode) << c.full;
        EXPECT_EQ(L102Language::isRTL(), c.rtl) << c.full;
    }
}

// Worked example: ["en-US", "fr"] then setting "ar" gives ["ar", "en"], so "fr" is dropped and
// "en-US" is cut to "en". Setting "en-GB" next gives ["en-GB", "ar"].
TEST_F(LanguageStoreTest, SettingStoresTheNewLanguageThenTheTwoLettersOfThePreviousOne) {
    storeLanguages({"en-US", "fr"});
    L102Language::setAppleLAnguageTo("ar");
    EXPECT_THAT(UserDefaults::standard().stringArray(*APPLE_LANGUAGE_KEY),
                testing::Optional(std::vector<std::string>{"ar", "en"}));
    EXPECT_TRUE(L102Language::isRTL());

    L102Language::setAppleLAnguageTo("en-GB");
    EXPECT_THAT(UserDefaults::standard().stringArray(*APPLE_LANGUAGE_KEY),
                testing::Optional(std::vector<std::string>{"en-GB", "ar"}));
}

// With the key removed first, the previous language reads as the default "en". reload makes the
// check read what was written to storage.
TEST_F(LanguageStoreTest, SettingWritesTheStoreToDisk) {
    UserDefaults::standard().removeObject(*APPLE_LANGUAGE_KEY);
    L102Language::setAppleLAnguageTo("ar-EG");
    UserDefaults::standard().reload();
    EXPECT_THAT(UserDefaults::standard().stringArray(*APPLE_LANGUAGE_KEY),
                testing::Optional(std::vector<std::string>{"ar-EG", "en"}));
    EXPECT_EQ(L102Language::currentAppleLanguageFull(), "ar-EG");
}

}  // namespace
}  // namespace quil
