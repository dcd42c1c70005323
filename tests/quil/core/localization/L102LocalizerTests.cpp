/*
 * Tests the main-bundle redirection installed by DoTheMagic, the direction checks, and the
 * method-exchange helper. Once redirected, main-bundle lookups use the folder of the first stored
 * language, then its two-letter code, then English. The folder is chosen again on every lookup,
 * while other bundles keep the platform choice. A second DoTheMagic restores the platform
 * behaviour and a third installs the redirection again, so tests run it an odd number of times to
 * have it on. The exchange tests register classes in the shared runtime, and the fixture restores
 * that runtime afterwards.
 */
#include "quil/core/localization/L102Localizer.h"

#include "platform/foundation/Bundle.h"
#include "platform/runtime/Runtime.h"
#include "platform/uikit/UIApplication.h"
#include "quil/core/localization/ApplicationDirection.h"
#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/Localized.h"
#include "quil/core/localization/MethodSwizzling.h"
#include "tests/quil/core/LogCapture.h"
#include "tests/quil/core/localization/LocalizationFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace quil {
namespace {

using RedirectionTest = LocalizationFixture;

// The en.lproj written next sits beside the main folder, not in it, so "outside the bundle"
// appearing would mean a lookup escaped the main bundle.
TEST_F(RedirectionTest, TheMainBundleReadsTheFolderOfTheStoredLanguageElseItsLettersElseEnglish) {
    L102Localizer::DoTheMagic();
    directory_.write("en.lproj/Localizable.strings", "\"greeting\" = \"outside the bundle\";");
    const struct {
        std::vector<std::string> languages;
        std::string key;
        std::string text;
    } cases[] = {
        {{"ar-EG", "en"}, "greeting", "ahlan masr"},
        {{"ar-SA", "en"}, "greeting", "ahlan"},
        {{"ar"}, "greeting", "ahlan"},
        {{"fr-FR"}, "greeting", "hello"},
        {{"fr-FR", "ar"}, "greeting", "hello"},  // only the first language counts, unlike the platform
        {{}, "greeting", "hello"},
        {{"ar"}, "only.en", "only.en"},           // a key missing from the chosen folder is the key
        {{"en"}, "no.such.key", "no.such.key"},
        {{"../en"}, "greeting", "hello"},         // a name leaving the bundle finds no folder
    };
    // storeLanguages writes the defaults directly, so each lookup must pick up the list stored at
    // that moment.
    for (const auto& c : cases) {
        storeLanguages(c.languages);
        EXPECT_EQ(localized(c.key), c.text) << (c.languages.empty() ? "none" : c.languages.front());
    }
}

// Trace: ar-EG gives "ahlan masr". With its folder gone the lookup falls to "ar", giving "ahlan".
// A plain file named ar-EG.lproj is not taken as a folder. Setting "en" through L102Language then
// gives "hello".
TEST_F(RedirectionTest, TheFolderIsChosenAgainOnEveryLookup) {
    L102Localizer::DoTheMagic();
    storeLanguages({"ar-EG"});
    EXPECT_EQ(localized("greeting"), "ahlan masr");
    removeFolder("ar-EG");
    EXPECT_EQ(localized("greeting"), "ahlan");
    directory_.write("main/ar-EG.lproj", "a file, not a folder");
    EXPECT_EQ(localized("greeting"), "ahlan");
    L102Language::setAppleLAnguageTo("en");
    EXPECT_EQ(localized("greeting"), "hello");
}

// With fr-FR and no en folder, the plain lookup finds nothing and returns the key. A Base folder
// then supplies "base". With every folder removed, even ar-EG falls through to the key.
TEST_F(RedirectionTest, AHostWithoutTheFoldersFallsBackToThePlainLookup) {
    L102Localizer::DoTheMagic();
    storeLanguages({"fr-FR"});
    removeFolder("en");
    EXPECT_EQ(localized("greeting"), "greeting");
    directory_.write("main/Base.lproj/Localizable.strings", "\"greeting\" = \"base\";");
    EXPECT_EQ(localized("greeting"), "base");
    removeFolder("ar-EG");
    removeFolder("ar");
    removeFolder("Base");
    storeLanguages({"ar-EG"});
    EXPECT_EQ(localized("greeting"), "greeting");
}

// Both bundles are opened before DoTheMagic, and with fr-FR first they resolve to "ar" as the
// platform does. The main bundle counts only fr-FR and falls to English.
TEST_F(RedirectionTest, OtherBundlesKeepThePlatformLanguageChoice) {
    directory_.write("other/ar.lproj/Localizable.strings", "\"greeting\" = \"other ar\";");
    directory_.write("other/en.lproj/Localizable.strings", "\"greeting\" = \"other en\";");
    const auto other = Bundle::atPath(directory_.path() / "other");
    ASSERT_NE(other, nullptr);
    const auto memory = Bundle::inMemory("memory", {{"ar.lproj/Localizable.strings", "\"greeting\" = \"mem ar\";"},
                                                    {"en.lproj/Localizable.strings", "\"greeting\" = \"mem en\";"}});
    L102Localizer::DoTheMagic();
    storeLanguages({"fr-FR", "ar"});
    EXPECT_EQ(other->localizedString("greeting"), "other ar");
    EXPECT_EQ(memory->localizedString("greeting"), "mem ar");
    EXPECT_EQ(localized("greeting"), "hello");
    // A bundle opened on the main bundle's directory is the main bundle.
    EXPECT_EQ(Bundle::atPath(mainRoot())->localizedString("greeting"), "hello");
}

// Before the first run, the platform picks the first language with a folder, and direction follows
// the system setting, so a stored "ar" does not give RTL.
TEST_F(RedirectionTest, BeforeTheMagicAndAfterASecondRunThePlatformBehaviourHolds) {
    storeLanguages({"fr-FR", "ar"});
    UIApplication::shared().setSystemLayoutDirection(UIUserInterfaceLayoutDirection::leftToRight);
    EXPECT_EQ(localized("greeting"), "ahlan");  // the platform takes the first language with a folder
    EXPECT_TRUE(applicationIsLTR());

    storeLanguages({"ar", "en"});
    EXPECT_FALSE(applicationIsRTL());
    // After this first run the direction follows the stored language, so "ar" now reads as RTL.
    L102Localizer::DoTheMagic();
    EXPECT_TRUE(applicationIsRTL());
    EXPECT_FALSE(applicationIsLTR());
    storeLanguages({"fr-FR", "ar"});
    EXPECT_EQ(localized("greeting"), "hello");
    EXPECT_TRUE(applicationIsLTR());

    // The second run undoes the redirection. The lookup goes back to "ahlan", and direction
    // follows the system setting again, whatever language is stored.
    L102Localizer::DoTheMagic();
    EXPECT_EQ(localized("greeting"), "ahlan");
    storeLanguages({"ar", "en"});
    EXPECT_TRUE(applicationIsLTR());
    UIApplication::shared().setSystemLayoutDirection(UIUserInterfaceLayoutDirection::rightToLeft);
    EXPECT_TRUE(applicationIsRTL());

    L102Localizer::DoTheMagic();  // a third run installs them again
    storeLanguages({"en"});
    // Even with the system set to right-to-left, the reinstalled check reads the stored "en" as
    // LTR.
    EXPECT_TRUE(applicationIsLTR());
}

// The system direction is right-to-left throughout, yet only the Arabic codes give RTL, and
// Persian and an empty list give LTR.
TEST_F(RedirectionTest, TheDirectionFollowsTheStoredLanguageAtOnce) {
    L102Localizer::DoTheMagic();
    UIApplication::shared().setSystemLayoutDirection(UIUserInterfaceLayoutDirection::rightToLeft);
    const struct {
        std::vector<std::string> languages;
        bool rtl;
    } cases[] = {{{"ar-EG", "en"}, true}, {{"en"}, false}, {{"fa"}, false}, {{}, false}, {{"ar"}, true}};
    for (const auto& c : cases) {
        storeLanguages(c.languages);
        EXPECT_EQ(applicationIsRTL(), c.rtl);
        EXPECT_EQ(applicationIsLTR(), !c.rtl);
    }
}

// Method exchange on a small class family of its own.
class MethodSwizzleTest : public LocalizationFixture {
protected:
    using Greeting = std::function<std::string(int)>;

    // Each selector returns a fixed text, so send shows which implementation a selector is bound
    // to.
    static void defineGreeting(const std::string& cls, const std::string& selector, const std::string& text) {
        Runtime::shared().define(cls, selector, Greeting([text](int) { return text; }));
    }
    static std::string send(const std::string& cls, const std::string& selector) {
        return Runtime::shared().send<std::string, int>(cls, selector, 0);
    }
};

// Each call swaps the two implementations, so a second call with the same arguments puts them
// back.
TEST_F(MethodSwizzleTest, AClassWithItsOwnMethodExchangesTheTwoAndASecondRunSwapsThemBack) {
    Runtime::shared().registerClass("Greeter");
    defineGreeting("Greeter", "greet", "platform");
    defineGreeting("Greeter", "customGreet", "replacement");

    MethodSwizzleGivenClassName("Greeter", "greet", "customGreet");
    EXPECT_EQ(send("Greeter", "greet"), "replacement");
    EXPECT_EQ(send("Greeter", "customGreet"), "platform");

    MethodSwizzleGivenClassName("Greeter", "greet", "customGreet");
    EXPECT_EQ(send("Greeter", "greet"), "platform");
    EXPECT_EQ(send("Greeter", "customGreet"), "replacement");
}

// The subclass gets its own copy of the inherited greet before the swap, so Greeter's greet stays
// "platform" after both runs.
TEST_F(MethodSwizzleTest, AClassThatOnlyInheritsTheMethodGetsItsOwnAndLeavesItsSuperclassAlone) {
    Runtime::shared().registerClass("Greeter");
    Runtime::shared().registerClass("LoudGreeter", "Greeter");
    defineGreeting("Greeter", "greet", "platform");
    defineGreeting("LoudGreeter", "customGreet", "replacement");

    MethodSwizzleGivenClassName("LoudGreeter", "greet", "customGreet");
    EXPECT_EQ(send("LoudGreeter", "greet"), "replacement");
    EXPECT_EQ(send("LoudGreeter", "customGreet"), "platform");
    EXPECT_EQ(send("Greeter", "greet"), "platform");

    MethodSwizzleGivenClassName("LoudGreeter", "greet", "customGreet");
    EXPECT_EQ(send("LoudGreeter", "greet"), "platform");
    EXPECT_EQ(send("LoudGreeter", "customGreet"), "replacement");
    EXPECT_EQ(send("Greeter", "greet"), "platform");
}

// Each failure logs one line and changes nothing. A missing method is named whichever argument it
// was, and for a missing class the first selector is named. The runtime neither gains the selector
// nor registers the class.
TEST_F(MethodSwizzleTest, AMissingClassOrMethodChangesNothing) {
    Runtime::shared().registerClass("Greeter");
    defineGreeting("Greeter", "greet", "platform");
    LogCapture log;
    MethodSwizzleGivenClassName("Greeter", "greet", "noSuchMethod");
    MethodSwizzleGivenClassName("Greeter", "noSuchMethod", "greet");
    MethodSwizzleGivenClassName("NoSuchClass", "greet", "customGreet");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"MethodSwizzle: class Greeter lacks noSuchMethod",
                                                   "MethodSwizzle: class Greeter lacks noSuchMethod",
                                                   "MethodSwizzle: class NoSuchClass lacks greet"}));
    EXPECT_EQ(send("Greeter", "greet"), "platform");
    EXPECT_FALSE(Runtime::shared().respondsToSelector("Greeter", "noSuchMethod"));
    EXPECT_FALSE(Runtime::shared().isClassRegistered("NoSuchClass"));
    // Even after disableMethodSwizzling, greet still answers with its own text.
    disableMethodSwizzling();
    EXPECT_EQ(send("Greeter", "greet"), "platform");
}

}  // namespace
}  // namespace quil
