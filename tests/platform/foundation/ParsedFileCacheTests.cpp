#include "platform/foundation/Bundle.h"
#include "platform/foundation/ParsedFileCache.h"
#include "tests/platform/foundation/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

using namespace quil_platform;

namespace {

// Parses a file into its text and counts the parses.
struct CountingParse {
    int parses = 0;
    ParsedFileCache::Parse parse() {
        return [this](const std::string& contents) {
            ++parses;
            return std::make_shared<const std::string>(contents);
        };
    }
};

std::string textOf(const ParsedFileCache::Parsed& parsed) {
    return parsed ? *std::static_pointer_cast<const std::string>(parsed) : "<none>";
}

// A rewrite of the same size within the clock's resolution would keep the stamp: the tests move
// the modification time on, as any later save does.
void touchLater(const std::filesystem::path& file) {
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
}

TEST(ParsedFileCacheTest, KeepsAResultUntilTheFileChangesAndForgetsTheLeastRecentlyUsedFirst) {
    TemporaryDirectory directory;
    const auto a = directory.write("a.txt", "one");
    const auto b = directory.write("b.txt", "two");
    const auto c = directory.write("c.txt", "six");
    ParsedFileCache cache(2);
    CountingParse counter;
    const std::type_index kind = typeid(std::string);

    const auto first = cache.parsed(a, kind, counter.parse());
    EXPECT_EQ(cache.parsed(a, kind, counter.parse()), first);  // the very same object
    EXPECT_EQ(counter.parses, 1);

    directory.write("a.txt", "ONE");  // same size
    touchLater(a);
    EXPECT_EQ(textOf(cache.parsed(a, kind, counter.parse())), "ONE");
    EXPECT_EQ(textOf(first), "one");  // a holder keeps what it was given
    EXPECT_EQ(counter.parses, 2);

    cache.parsed(b, kind, counter.parse());
    cache.parsed(a, kind, counter.parse());  // b is now the least recently used
    cache.parsed(c, kind, counter.parse());
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(counter.parses, 4);
    cache.parsed(a, kind, counter.parse());
    EXPECT_EQ(counter.parses, 4);
    cache.parsed(b, kind, counter.parse());
    EXPECT_EQ(counter.parses, 5);

    std::filesystem::remove(c);
    EXPECT_EQ(cache.parsed(c, kind, counter.parse()), nullptr);
    EXPECT_EQ(cache.parsed(directory.path(), kind, counter.parse()), nullptr);  // a folder is no file
}

std::int64_t changeTime(const std::filesystem::path& file) {
    struct stat status {};
    ::stat(file.c_str(), &status);
    return static_cast<std::int64_t>(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec;
}

// Copies that keep times (`cp -p`, `tar x`, `rsync -t`) leave a replaced file of the same size
// with its old modification time; only its inode or its change time tell.
TEST(ParsedFileCacheTest, AFileReplacedWithTheSameSizeAndModificationTimeIsReadAgain) {
    namespace fs = std::filesystem;
    const struct {
        const char* how;
        std::function<void(const TemporaryDirectory&, const fs::path&)> replace;
    } cases[] = {
        {"a copy renamed over it",
         [](const TemporaryDirectory& directory, const fs::path& file) {
             const auto copy = directory.write("copy.txt", "new");
             fs::last_write_time(copy, fs::last_write_time(file));
             fs::rename(copy, file);
         }},
        {"rewritten in place",
         [](const TemporaryDirectory& directory, const fs::path& file) {
             const auto modified = fs::last_write_time(file);
             const auto changed = changeTime(file);
             directory.write("kept.txt", "new");
             fs::last_write_time(file, modified);
             // The change time moves with the file system's clock tick, as it has for any copy made
             // after the file was read.
             while (changeTime(file) == changed) {
                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
                 fs::last_write_time(file, modified);
             }
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        TemporaryDirectory directory;
        const auto file = directory.write("kept.txt", "old");
        ParsedFileCache cache(4);
        CountingParse counter;
        EXPECT_EQ(textOf(cache.parsed(file, typeid(std::string), counter.parse())), "old");

        c.replace(directory, file);
        EXPECT_EQ(textOf(cache.parsed(file, typeid(std::string), counter.parse())), "new");
        EXPECT_EQ(counter.parses, 2);
    }
}

TEST(ParsedFileCacheTest, BundlesParseEachFileOnceAndReadAChangedFileOnDiskAgain) {
    TemporaryDirectory directory;
    const auto file = directory.write("bundle/layouts/Screen.json", "first");
    const auto onDisk = Bundle::atPath(directory.path() / "bundle");
    const auto inMemory = Bundle::inMemory("Kept", {{"layouts/Screen.json", "memory"}});
    int parses = 0;
    const std::function<std::string(const std::string&)> parse = [&parses](const std::string& contents) {
        ++parses;
        return contents;
    };

    for (const auto& bundle : {onDisk, inMemory}) {
        const auto kept = bundle->parsedContents("layouts/Screen", "json", parse);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(bundle->parsedContents("layouts/Screen", "json", parse), kept);
        EXPECT_EQ(bundle->parsedContents("layouts/Missing", "json", parse), nullptr);
        EXPECT_EQ(bundle->parsedContents("layouts", "", parse), nullptr);  // a folder
    }
    EXPECT_EQ(parses, 2);
    EXPECT_EQ(*Bundle::atPath(directory.path() / "bundle")->parsedContents("layouts/Screen", "json", parse), "first");
    EXPECT_EQ(parses, 2);  // another bundle on the same folder finds it kept

    directory.write("bundle/layouts/Screen.json", "second");
    touchLater(file);
    EXPECT_EQ(*onDisk->parsedContents("layouts/Screen", "json", parse), "second");
    EXPECT_EQ(parses, 3);
}

}  // namespace
