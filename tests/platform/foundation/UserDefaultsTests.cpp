/*
 * Tests UserDefaults, a key-value store kept in one JSON file. Values written by one instance are
 * read back by a new instance, and typed readers give zero, false or no value for a missing key or
 * a key of another kind. Each save replaces the file by a rename, so a killed writer leaves a
 * whole file and no leftover temporaries after the next write. An unreadable file gives an empty
 * store, is kept aside under badFileSuffix, and is reported by one Console line, and failed saves
 * keep their values in memory. The file also covers the shared standard instance and how
 * DurableFile recognises its own temporary files.
 */
#include "platform/foundation/UserDefaults.h"

#include "tests/platform/foundation/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/foundation/Console.h"
#include "platform/foundation/DurableFile.h"

using namespace quil_platform;

namespace {

class UserDefaultsTest : public testing::Test {
protected:
    TemporaryDirectory directory_;
    // file_ lies in a 'settings' subfolder of a fresh temporary directory for each test. The first
    // test never creates that folder itself, so the first save has to create it.
    std::filesystem::path file_ = directory_.path() / "settings" / UserDefaults::fileName;
};

TEST_F(UserDefaultsTest, EveryKindOfValueSurvivesInANewInstanceReadFromTheFile) {
    // One value of each kind the store holds. The list includes a double with no fraction (2.0),
    // which must come back as a double and not as the integer 2, and a nested mixed array.
    const std::map<std::string, DefaultsValue> values{
        {"AppleLanguages", std::vector<std::string>{"ar-EG", "en"}},
        {"name", "حاول"},
        {"count", 42},
        {"ratio", 2.0},
        {"negative", -7.25},
        {"flag", true},
        {"mixed", DefaultsValue::Array{1, "two", false, DefaultsValue::Array{3.5}}},
    };
    {
        // This instance is scoped so it is destroyed before the reread. synchronize is never
        // called, so every set and removeObject must reach the file by then.
        UserDefaults defaults(file_);
        for (const auto& [key, value] : values) defaults.set(value, key);
        // A key that is set and then removed must be absent from the file as well as from memory.
        defaults.set("gone", "removed");
        defaults.removeObject("removed");
    }
    UserDefaults reread(file_);
    for (const auto& [key, value] : values) EXPECT_EQ(reread.object(key), value) << key;
    EXPECT_FALSE(reread.object("removed"));
    EXPECT_TRUE(reread.object("ratio")->isDouble());
    EXPECT_EQ(reread.stringArray("AppleLanguages"), (std::vector<std::string>{"ar-EG", "en"}));
}

TEST_F(UserDefaultsTest, TypedReadersGiveThePlatformDefaultsForMissingOrOtherKinds) {
    UserDefaults defaults(file_);
    defaults.set("12", "text");
    defaults.set(3.7, "real");
    defaults.set(DefaultsValue::Array{"a", 1}, "mixed");
    // Typed readers do not parse text: "12" reads as integer 0. A double does give an integer, so
    // 3.7 reads as 3. A missing key gives 0 and false, string gives nothing for a double, and
    // stringArray refuses an array that holds a number.
    EXPECT_EQ(defaults.integer("missing"), 0);
    EXPECT_EQ(defaults.integer("text"), 0);
    EXPECT_EQ(defaults.integer("real"), 3);
    EXPECT_EQ(defaults.doubleValue("real"), 3.7);
    EXPECT_FALSE(defaults.boolValue("text"));
    EXPECT_FALSE(defaults.string("real"));
    EXPECT_EQ(defaults.string("text"), "12");
    EXPECT_FALSE(defaults.stringArray("mixed"));
}

TEST_F(UserDefaultsTest, ACorruptOrMissingFileStartsEmptyAndKeepsOnlyValidValues) {
    // Each case lists the keys that should survive loading. Non-JSON, empty, top-level-array and
    // truncated files load nothing. In a valid object only the string survives; null, a nested
    // object and an array containing null are all dropped.
    const struct {
        const char* contents;
        std::vector<std::string> keys;
    } cases[] = {
        {"not json at all", {}},
        {"", {}},
        {"[1, 2]", {}},
        {"{\"truncated\": [1, 2", {}},
        {"{\"ok\": \"yes\", \"nothing\": null, \"object\": {\"a\": 1}, \"badArray\": [1, null]}", {"ok"}},
    };
    for (const auto& c : cases) {
        // The written path must be the same file as file_, so UserDefaults::fileName is expected
        // to be UserDefaults.json.
        directory_.write("settings/UserDefaults.json", c.contents);
        UserDefaults defaults(file_);
        // Every probed key is checked against the case's list, so a key that is wrongly kept fails
        // as clearly as one that is wrongly dropped.
        for (const char* key : {"ok", "nothing", "object", "badArray", "truncated"}) {
            const bool expected = std::find(c.keys.begin(), c.keys.end(), key) != c.keys.end();
            EXPECT_EQ(defaults.object(key).has_value(), expected) << c.contents << " " << key;
        }
        defaults.set(1, "after");  // a corrupt file is replaced by a valid one
        // The raw file is parsed with nlohmann, which shows the replacement is valid JSON in its
        // own right and not just readable by UserDefaults.
        EXPECT_TRUE(nlohmann::json::parse(TemporaryDirectory::read(file_))["after"] == 1);
    }
    // A file in a folder that does not exist loads as an empty store instead of failing.
    EXPECT_FALSE(UserDefaults(directory_.path() / "none" / "x.json").object("ok"));
}

// The file is replaced by a rename, never rewritten in place: a hard link to the old file keeps
// the old contents whole, and no temporary file stays behind.
TEST_F(UserDefaultsTest, WritesReplaceTheFileAtomically) {
    UserDefaults defaults(file_);
    defaults.set("old", "value");
    const auto link = directory_.path() / "old-link";
    // A hard link shares the old file's inode. An in-place rewrite would change what the link
    // shows, while a rename gives file_ a new inode and leaves the link on the old one.
    std::filesystem::create_hard_link(file_, link);
    defaults.set("new", "value");
    EXPECT_EQ(nlohmann::json::parse(TemporaryDirectory::read(link))["value"], "old");
    EXPECT_EQ(nlohmann::json::parse(TemporaryDirectory::read(file_))["value"], "new");
    // Exactly one entry in the settings folder means no temporary file is left behind. old-link
    // lies one level up, so it is not counted.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file_.parent_path()), {}), 1);
}

TEST_F(UserDefaultsTest, AnUnwritableLocationKeepsValuesInMemoryAndSynchronizeSaysSo) {
    // A plain file at 'blocker' makes every path under it unusable as a folder, so every save to
    // this location fails.
    directory_.write("blocker", "a file where a folder should be");
    UserDefaults defaults(directory_.path() / "blocker" / UserDefaults::fileName);
    defaults.set("kept", "key");
    EXPECT_EQ(defaults.string("key"), "kept");
    // synchronize reports the failed save by returning false, while reads keep serving the value
    // held in memory.
    EXPECT_FALSE(defaults.synchronize());
    UserDefaults good(file_);
    good.set("text with invalid UTF-8 \xFF", "x");  // written with a replacement, not thrown
    EXPECT_TRUE(good.synchronize());
    // The three bytes are the UTF-8 form of the replacement character, which stands in for the
    // invalid \xFF byte.
    EXPECT_EQ(UserDefaults(file_).string("x"), "text with invalid UTF-8 \xEF\xBF\xBD");
}

TEST_F(UserDefaultsTest, SettingsThatCannotBeSavedLogOneLineWithoutAValue) {
    directory_.write("blocker", "a file where a folder should be");
    // A folder created at the settings file's own path makes the file impossible to write as a
    // file.
    std::filesystem::create_directories(directory_.path() / "folder" / UserDefaults::fileName);
    const struct {
        const char* what;
        std::filesystem::path file;
    } cases[] = {
        {"the state folder is a plain file", directory_.path() / "blocker" / UserDefaults::fileName},
        {"the settings path is a folder", directory_.path() / "folder" / UserDefaults::fileName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> logged;
        // setSink returns the sink that was in place before. It is restored after each case so
        // later tests log normally.
        const auto previous = Console::setSink([&logged](std::string_view line) { logged.emplace_back(line); });
        {
            UserDefaults defaults(c.file);
            defaults.set("secret-value", "token");
            defaults.set("ar", "language");
            defaults.removeObject("language");
            EXPECT_FALSE(defaults.synchronize());
            EXPECT_EQ(defaults.string("token"), "secret-value") << "kept in memory";
        }
        Console::setSink(previous);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find(c.file.string()), std::string::npos) << logged[0];
        EXPECT_EQ(logged[0].find("secret-value"), std::string::npos);
    }
}

TEST_F(UserDefaultsTest, AFailedSaveWhileLoggingIsOffIsLoggedOnceLoggingIsOn) {
    directory_.write("blocker", "a file where a folder should be");
    std::vector<std::string> logged;
    const auto previous = Console::setSink([&logged](std::string_view line) { logged.emplace_back(line); });
    {
        UserDefaults defaults(directory_.path() / "blocker" / UserDefaults::fileName);
        // The failure while logging is off must not use up the one report. After logging is turned
        // back on, the next two failures together still produce exactly one line.
        Console::setEnabled(false);
        defaults.set("first", "key");
        Console::setEnabled(true);
        defaults.set("second", "key");
        defaults.set("third", "key");
    }
    Console::setSink(previous);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("cannot save the settings"), std::string::npos) << logged[0];
}

TEST_F(UserDefaultsTest, StandardFollowsTheStorageDirectory) {
    // The storage directory is process-wide, so the previous value is saved here and restored at
    // the end.
    const auto previous = UserDefaults::storageDirectory();
    UserDefaults::setStorageDirectory(directory_.path() / "first");
    UserDefaults::standard().set("first", "which");
    UserDefaults::setStorageDirectory(directory_.path() / "second");
    // standard() follows the current storage directory. The second folder has no file, so the key
    // is absent there, and switching back finds the value written under the first.
    EXPECT_FALSE(UserDefaults::standard().object("which"));
    UserDefaults::setStorageDirectory(directory_.path() / "first");
    EXPECT_EQ(UserDefaults::standard().string("which"), "first");
    EXPECT_EQ(UserDefaults::standard().file(), directory_.path() / "first" / UserDefaults::fileName);
    UserDefaults::setStorageDirectory(previous);
}

// Whatever is stored, the host starts: unreadable settings give the defaults, the file is kept
// aside byte for byte, one line says so, and the next change writes a good file again.
TEST_F(UserDefaultsTest, UnreadableStoredSettingsFallBackToTheDefaultsAndAreKeptAside) {
    // Nesting 30,000 levels deep, text that is not JSON, a top level that is not an object,
    // invalid UTF-8 inside a string, and a body of about 5 MiB all count as unreadable.
    const struct {
        const char* what;
        std::string contents;
    } cases[] = {
        {"arrays 30,000 deep", "{\"deep\": " + std::string(30000, '[') + std::string(30000, ']') + "}"},
        {"objects 30,000 deep", [] {
             // Builds {"a":{"a":...1...}} with 30,000 object levels, then closes them all.
             std::string text;
             for (int i = 0; i < 30000; ++i) text += "{\"a\":";
             return text + "1" + std::string(30000, '}');
         }()},
        {"not JSON", "AppleLanguages = (ar);"},
        {"a top-level array", "[\"ar\", \"en\"]"},
        {"a top-level text", "\"ar\""},
        {"invalid UTF-8", "{\"AppleLanguages\": [\"\xFF\xFE\"]}"},
        {"larger than the limit", "{\"big\": \"" + std::string(5 * 1024 * 1024, 'x') + "\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        directory_.write("settings/UserDefaults.json", c.contents);
        std::vector<std::string> logged;
        const auto previous = Console::setSink([&logged](std::string_view line) { logged.emplace_back(line); });
        // The sink is swapped only around the constructor, so the single expected line must come
        // from loading.
        UserDefaults defaults(file_);
        Console::setSink(previous);

        // None of the cases' keys may load, so nothing from a rejected file reaches the store.
        EXPECT_FALSE(defaults.object("deep") || defaults.object("big") || defaults.object("AppleLanguages"));
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find(file_.string()), std::string::npos) << logged[0];
        // The rejected file is kept at its own path plus badFileSuffix, and its bytes must match
        // what was written.
        auto aside = file_;
        aside += UserDefaults::badFileSuffix;
        EXPECT_TRUE(TemporaryDirectory::read(aside) == c.contents) << "the bad file is kept as it was";
        // The next change writes a valid file that a fresh instance can read.
        defaults.set("ar", "language");
        EXPECT_EQ(UserDefaults(file_).string("language"), "ar");
    }
}

// Returns the file names in a folder, sorted so that comparisons do not depend on directory order.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A process killed while it writes leaves the old file or the new one, never a part, and the
// temporary files of interrupted writes go with the next write.
TEST_F(UserDefaultsTest, AWriterKilledMidWriteLeavesAWholeFileAndNoTemporariesAfterTheNextWrite) {
    // Seeds the file so the child process starts from a known, valid counter.
    UserDefaults(file_).set(0, "counter");
    // Through this pipe the child reports each finished set, so the parent kills it only after a
    // known number of saves have returned.
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // The child writes ever-higher counters until it is killed, sending one byte after each set.
    // If the pipe fails it uses _exit, so the forked copy runs no destructors or gtest teardown.
    if (writer == 0) {
        close(progress[0]);
        UserDefaults defaults(file_);
        for (int i = 1;; ++i) {
            defaults.set(i, "counter");
            if (write(progress[1], "w", 1) != 1) _exit(1);
        }
    }
    close(progress[1]);
    char mark = 0;
    // Twenty marks mean that the saves of counters 1 to 20 had returned. The kill can then land in
    // the middle of a later write.
    for (int writes = 0; writes < 20; ++writes) ASSERT_EQ(read(progress[0], &mark, 1), 1);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    close(progress[0]);
    // As an earlier kill at the worst moment would have left one.
    directory_.write("settings/UserDefaults.json.tmp-0123456789abcdef", "");

    UserDefaults reopened(file_);
    // The reopened file must be a whole file holding a counter the child completed, never a
    // partial write. The bound asks for at least 19.
    EXPECT_GE(reopened.integer("counter"), 19);
    reopened.set("after", "kill");
    // This write must remove both the planted temporary and any the killed child left, leaving
    // only the settings file.
    EXPECT_EQ(namesIn(file_.parent_path()), std::vector<std::string>{UserDefaults::fileName});
    EXPECT_EQ(UserDefaults(file_).string("kill"), "after");
}

// isTemporaryOf accepts only the file's own full name followed by '.tmp-' and some suffix. A bare
// '.tmp-', another file's temporary and the '.bad' copy do not count.
TEST(DurableFileTest, OnlyTheFilesOwnTemporariesCountAsItsTemporaries) {
    const std::filesystem::path file = "/state/UserDefaults.json";
    EXPECT_TRUE(DurableFile::isTemporaryOf("/state/UserDefaults.json.tmp-1f", file));
    for (const char* other : {"/state/UserDefaults.json", "/state/UserDefaults.json.tmp-", "/state/Other.json.tmp-1f",
                              "/state/UserDefaults.json.bad"})
        EXPECT_FALSE(DurableFile::isTemporaryOf(other, file)) << other;
}

}  // namespace
