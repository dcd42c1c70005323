#include "platform/foundation/UserDefaults.h"

#include "tests/platform/foundation/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace quil_platform;

namespace {

class UserDefaultsTest : public testing::Test {
protected:
    TemporaryDirectory directory_;
    std::filesystem::path file_ = directory_.path() / "settings" / UserDefaults::fileName;
};

TEST_F(UserDefaultsTest, EveryKindOfValueSurvivesInANewInstanceReadFromTheFile) {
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
        UserDefaults defaults(file_);
        for (const auto& [key, value] : values) defaults.set(value, key);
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
        directory_.write("settings/UserDefaults.json", c.contents);
        UserDefaults defaults(file_);
        for (const char* key : {"ok", "nothing", "object", "badArray", "truncated"}) {
            const bool expected = std::find(c.keys.begin(), c.keys.end(), key) != c.keys.end();
            EXPECT_EQ(defaults.object(key).has_value(), expected) << c.contents << " " << key;
        }
        defaults.set(1, "after");  // a corrupt file is replaced by a valid one
        EXPECT_TRUE(nlohmann::json::parse(TemporaryDirectory::read(file_))["after"] == 1);
    }
    EXPECT_FALSE(UserDefaults(directory_.path() / "none" / "x.json").object("ok"));
}

// The file is replaced by a rename, never rewritten in place: a hard link to the old file keeps
// the old contents whole, and no temporary file stays behind.
TEST_F(UserDefaultsTest, WritesReplaceTheFileAtomically) {
    UserDefaults defaults(file_);
    defaults.set("old", "value");
    const auto link = directory_.path() / "old-link";
    std::filesystem::create_hard_link(file_, link);
    defaults.set("new", "value");
    EXPECT_EQ(nlohmann::json::parse(TemporaryDirectory::read(link))["value"], "old");
    EXPECT_EQ(nlohmann::json::parse(TemporaryDirectory::read(file_))["value"], "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file_.parent_path()), {}), 1);
}

TEST_F(UserDefaultsTest, AnUnwritableLocationKeepsValuesInMemoryAndSynchronizeSaysSo) {
    directory_.write("blocker", "a file where a folder should be");
    UserDefaults defaults(directory_.path() / "blocker" / UserDefaults::fileName);
    defaults.set("kept", "key");
    EXPECT_EQ(defaults.string("key"), "kept");
    EXPECT_FALSE(defaults.synchronize());
    UserDefaults good(file_);
    good.set("text with invalid UTF-8 \xFF", "x");  // written with a replacement, not thrown
    EXPECT_TRUE(good.synchronize());
    EXPECT_EQ(UserDefaults(file_).string("x"), "text with invalid UTF-8 \xEF\xBF\xBD");
}

TEST_F(UserDefaultsTest, StandardFollowsTheStorageDirectory) {
    const auto previous = UserDefaults::storageDirectory();
    UserDefaults::setStorageDirectory(directory_.path() / "first");
    UserDefaults::standard().set("first", "which");
    UserDefaults::setStorageDirectory(directory_.path() / "second");
    EXPECT_FALSE(UserDefaults::standard().object("which"));
    UserDefaults::setStorageDirectory(directory_.path() / "first");
    EXPECT_EQ(UserDefaults::standard().string("which"), "first");
    EXPECT_EQ(UserDefaults::standard().file(), directory_.path() / "first" / UserDefaults::fileName);
    UserDefaults::setStorageDirectory(previous);
}

}  // namespace
