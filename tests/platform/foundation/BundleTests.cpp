/*
 * Tests Bundle's lookup of localized strings and resources against a main bundle that the fixture
 * writes into a temporary directory. Each test sets the preferred languages through
 * UserDefaults::standard() under Bundle::languagesKey. It then queries Bundle::main(),
 * Bundle::atPath or Bundle::inMemory bundles for strings, paths, contents and localizations. The
 * fixture points both the main bundle path and the defaults storage into the temporary directory.
 * It restores them, along with the shared Runtime snapshot, afterwards, so no test's global
 * changes reach the next. The last test registers Bundle in an empty runtime and exchanges method
 * implementations to show that lookups dispatch through the runtime.
 */
#include "platform/foundation/Bundle.h"

#include "platform/foundation/Console.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/runtime/Runtime.h"
#include "tests/platform/foundation/TemporaryDirectory.h"

#include <gtest/gtest.h>

using namespace quil_platform;

namespace {

// A main bundle with English, Arabic and Base strings, and user defaults of its own.
class BundleTest : public testing::Test {
protected:
    // Both globals are saved before being replaced so TearDown can put them back. The defaults go
    // under the temporary directory, so the language lists the tests set never touch the real
    // store.
    void SetUp() override {
        previousMainPath_ = Bundle::mainBundlePath();
        previousStorage_ = UserDefaults::storageDirectory();
        UserDefaults::setStorageDirectory(directory_.path() / "defaults");
        Bundle::setMainBundlePath(root());
        directory_.write("main/en.lproj/Localizable.strings", "\"Try.again\" = \"Try again\";");
        directory_.write("main/ar.lproj/Localizable.strings", "\"Try.again\" = \"حاول مرة أخرى\";");
        // A second table in the Arabic folder, reached only when a lookup names the table "Other".
        directory_.write("main/ar.lproj/Other.strings", "\"Try.again\" = \"other table\";");
        directory_.write("main/fr-CA.lproj/Localizable.strings", "\"Try.again\" = \"Réessayer\";");
        // Base has a value of its own so a test can tell when a lookup falls back to it rather
        // than to a language folder.
        directory_.write("main/Base.lproj/Localizable.strings", "\"Try.again\" = \"base\";");
        directory_.write("main/HomeVC.json", "{}");
        // A resource that exists only in the Arabic folder, for checking that path() searches the
        // chosen language folder after the top level.
        directory_.write("main/ar.lproj/flag.png", "arabic flag");
    }
    void TearDown() override {
        // Restoring the runtime undoes any class registrations or exchanged implementations a test
        // left behind.
        runtime_.restore(savedRuntime_);
        Bundle::setMainBundlePath(previousMainPath_);
        UserDefaults::setStorageDirectory(previousStorage_);
    }

    std::filesystem::path root() const { return directory_.path() / "main"; }
    void setLanguages(const std::vector<std::string>& languages) {
        UserDefaults::standard().set(languages, Bundle::languagesKey);
    }

    Runtime& runtime_ = Runtime::shared();
    // Initialized when the fixture is constructed, before SetUp, so it holds the runtime as it was
    // before this test changed anything.
    Runtime::Snapshot savedRuntime_ = runtime_.snapshot();
    TemporaryDirectory directory_;
    std::filesystem::path previousMainPath_;
    std::filesystem::path previousStorage_;
};

TEST_F(BundleTest, MainBundleReadsTheFolderOfTheFirstPreferredLanguageThatHasOne) {
    const struct {
        std::vector<std::string> languages;
        std::string folder;
        std::string text;
    } cases[] = {
        {{}, "en", "Try again"},
        {{"ar"}, "ar", "حاول مرة أخرى"},
        {{"ar-EG", "en"}, "ar", "حاول مرة أخرى"},  // no ar-EG folder: its language's folder
        {{"fr-CA"}, "fr-CA", "Réessayer"},
        {{"de-DE", "ar"}, "ar", "حاول مرة أخرى"},
        {{"fr-FR"}, "en", "Try again"},
    };
    // Each case replaces the whole preference list. For example, {"de-DE", "ar"} has no de-DE
    // folder, so the second entry picks ar. {"fr-FR"} does not match the fr-CA folder and ends at
    // en, which is also the answer for an empty list.
    for (const auto& c : cases) {
        setLanguages(c.languages);
        EXPECT_EQ(Bundle::main()->preferredLocalization(), c.folder);
        EXPECT_EQ(Bundle::main()->localizedString("Try.again"), c.text);
    }
    // With en.lproj removed, an unmatched preference has no English folder to land on, so the
    // value comes from Base.lproj.
    std::filesystem::remove_all(root() / "en.lproj");
    setLanguages({"fr-FR"});
    EXPECT_EQ(Bundle::main()->localizedString("Try.again"), "base");
}

TEST_F(BundleTest, AMissingKeyGivesANonEmptyValueElseTheKey) {
    setLanguages({"ar"});
    const auto main = Bundle::main();
    // Without a value, or with an empty one, a missing key comes back as itself; a non-empty value
    // is returned as given.
    EXPECT_EQ(main->localizedString("No.such.key"), "No.such.key");
    EXPECT_EQ(main->localizedString("No.such.key", ""), "No.such.key");
    EXPECT_EQ(main->localizedString("No.such.key", "fallback"), "fallback");
    // The table name selects Other.strings in the chosen folder, and an empty name means
    // Localizable. An unknown table, or a name that climbs out with "..", gives back the key, even
    // though ar.lproj/Other.strings exists.
    EXPECT_EQ(main->localizedString("Try.again", std::nullopt, "Other"), "other table");
    EXPECT_EQ(main->localizedString("Try.again", std::nullopt, ""), "حاول مرة أخرى");
    EXPECT_EQ(main->localizedString("Try.again", std::nullopt, "Missing"), "Try.again");
    EXPECT_EQ(main->localizedString("Try.again", std::nullopt, "../ar.lproj/Other"), "Try.again");
}

TEST_F(BundleTest, ResourcesAreFoundAtTheTopThenInTheLanguageFolderButNeverOutside) {
    setLanguages({"ar"});
    const auto main = Bundle::main();
    // Top-level resources are checked first and are found by name plus type.
    EXPECT_EQ(main->path("HomeVC", "json"), root() / "HomeVC.json");
    // A language folder counts as a resource of type lproj, but only when that exact folder
    // exists.
    EXPECT_EQ(main->path("ar-EG", "lproj"), std::nullopt);
    EXPECT_EQ(main->path("ar", "lproj"), root() / "ar.lproj");
    EXPECT_EQ(main->path("flag", "png"), root() / "ar.lproj" / "flag.png");
    // The type may carry a leading dot, and contents() gives nullopt for a folder even though
    // path() finds it.
    EXPECT_EQ(main->contents("flag", ".png"), "arabic flag");
    EXPECT_EQ(main->contents("ar", "lproj"), std::nullopt);
    // A name that climbs out with ".." is refused even when it would land back inside the bundle,
    // and so is an absolute path.
    EXPECT_EQ(main->path("../main/HomeVC", "json"), std::nullopt);
    EXPECT_EQ(main->path("/etc/passwd", ""), std::nullopt);
    EXPECT_EQ(main->resourceNames("json"), std::vector<std::string>{"HomeVC.json"});
    // Each .lproj folder name without its extension, in the order given here.
    EXPECT_EQ(main->localizations(), (std::vector<std::string>{"Base", "ar", "en", "fr-CA"}));
}

TEST_F(BundleTest, ABundleOnALanguageFolderReadsItsOwnTables) {
    setLanguages({"en"});
    const auto arabic = Bundle::atPath(root() / "ar.lproj");
    ASSERT_TRUE(arabic);
    EXPECT_FALSE(arabic->isMainBundle());
    // A bundle rooted at a language folder has no .lproj folders of its own, so it has no
    // preferred localization, yet its own Localizable.strings still answers.
    EXPECT_EQ(arabic->preferredLocalization(), std::nullopt);
    EXPECT_EQ(arabic->localizedString("Try.again"), "حاول مرة أخرى");
    // atPath on the main bundle's root gives a bundle that reports itself as main, and main()
    // returns the same pointer on each call.
    EXPECT_TRUE(Bundle::atPath(root())->isMainBundle());
    EXPECT_EQ(Bundle::main(), Bundle::main());
    // A path to a file, or to nothing, gives no bundle.
    EXPECT_EQ(Bundle::atPath(root() / "HomeVC.json"), nullptr);
    EXPECT_EQ(Bundle::atPath(root() / "missing"), nullptr);
}

TEST_F(BundleTest, InMemoryBundlesServeContentsAndTables) {
    const auto bundle = Bundle::inMemory(
        "QuilFrameWork", {{"HomeVC.json", "{\"class\": \"HomeVC\"}"},
                          {"en.lproj/Localizable.strings", "\"k\" = \"english\";"},
                          {"ar.lproj/Localizable.strings", "\"k\" = \"عربي\";"}});
    // ar-EG resolves to the ar table in memory just as it does on disk.
    setLanguages({"ar-EG"});
    EXPECT_EQ(bundle->contents("HomeVC", "json"), "{\"class\": \"HomeVC\"}");
    EXPECT_EQ(bundle->contents("Missing", "json"), std::nullopt);
    // In-memory resources have contents but no filesystem path.
    EXPECT_EQ(bundle->path("HomeVC", "json"), std::nullopt);
    EXPECT_EQ(bundle->localizedString("k"), "عربي");
    EXPECT_EQ(bundle->localizations(), (std::vector<std::string>{"ar", "en"}));
    EXPECT_FALSE(bundle->isMainBundle());
    EXPECT_EQ(bundle->identifier(), "QuilFrameWork");
}

TEST_F(BundleTest, AChangedFileIsReadAgainAndAMalformedOneKeepsItsGoodPairs) {
    setLanguages({"en"});
    EXPECT_EQ(Bundle::main()->localizedString("Try.again"), "Try again");
    std::vector<std::string> lines;
    // The sink captures the warning the malformed table is expected to print.
    const auto previous = Console::setSink([&](std::string_view line) { lines.emplace_back(line); });
    // Only the file changes; the next lookup sees the new text without any explicit reload.
    directory_.write("main/en.lproj/Localizable.strings",
                     "\"Try.again\" = \"Try once more\";\n\"Broken\" = ");
    EXPECT_EQ(Bundle::main()->localizedString("Try.again"), "Try once more");
    EXPECT_EQ(Bundle::main()->localizedString("Broken"), "Broken");
    Console::setSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    // Exactly one warning is printed, and it names the line where the table broke.
    EXPECT_NE(lines[0].find("line 2"), std::string::npos) << lines[0];
}

// The language redirection's shape: the platform selector is exchanged with a replacement that
// opens the chosen folder and reaches the platform lookup through its own selector.
TEST_F(BundleTest, TheLookupDispatchesThroughTheRuntimeSoAnExchangeRedirectsIt) {
    setLanguages({"en"});
    // The empty snapshot clears every registration, so Bundle must be registered again before its
    // methods can be defined or exchanged.
    runtime_.restore(Runtime::Snapshot());  // an empty runtime, where someone else registers Bundle
    runtime_.registerClass(Bundle::className);
    EXPECT_EQ(Bundle::main()->localizedString("Try.again"), "Try again");
    const std::string special = "specialLocalizedStringForKey:value:table:";
    // After the exchange, sending `special` reaches the platform implementation. The replacement
    // therefore calls its own selector to delegate to the platform lookup rather than recursing
    // into itself.
    runtime_.define(Bundle::className, special,
                    Bundle::LocalizedStringMethod([&](const Bundle* self, std::string key,
                                                      std::optional<std::string> value,
                                                      std::optional<std::string> table) {
                        std::shared_ptr<Bundle> target;
                        // Only the main bundle is redirected to the Arabic folder; any other
                        // bundle is passed through as itself.
                        if (self->isMainBundle()) target = Bundle::atPath(root() / "ar.lproj");
                        return runtime_.send<std::string>(Bundle::className, special,
                                                          target ? target.get() : self, key,
                                                          value, table);
                    }));
    // Exchanging the same pair a second time swaps the implementations back, so the test undoes
    // its own redirection.
    const auto exchange = [&] {
        Runtime::exchangeImplementations(
            runtime_.instanceMethod(Bundle::className, Bundle::localizedStringSelector),
            runtime_.instanceMethod(Bundle::className, special));
    };
    exchange();
    EXPECT_EQ(Bundle::main()->localizedString("Try.again"), "حاول مرة أخرى");
    // A non-main bundle is unaffected by the redirection.
    EXPECT_EQ(Bundle::atPath(root() / "en.lproj")->localizedString("Try.again"), "Try again");
    exchange();
    EXPECT_EQ(Bundle::main()->localizedString("Try.again"), "Try again");
}

}  // namespace
