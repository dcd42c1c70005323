/*
 * Tests DirectoryListingCache, which keeps listings of folders and answers kindOf(name) from them,
 * and how Bundle lookups on disk rely on it. A listing is kept only once its folder's modification
 * time is old, so settle() backdates folders; writing into a folder makes it recent again and
 * forces a fresh listing. The tests cover the cache's capacity and per-folder entry limit, and
 * symbolic links resolved at the time of asking. They also cover bundle folders that can be
 * entered but not listed, checked in a child process running as another user through
 * runUnprivileged. The last cases show that a lookup that missed sees files appear or vanish
 * afterwards.
 */
#include "platform/foundation/Bundle.h"
#include "platform/foundation/DirectoryListingCache.h"
#include "platform/foundation/UserDefaults.h"
#include "tests/platform/foundation/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <string>

using namespace quil_platform;

namespace {

namespace fs = std::filesystem;
using Kind = DirectoryListingCache::Kind;

// A listing is kept only once its folder stopped changing; the tests date their folders an hour
// back, as a host's installed bundle is, so that what they list is kept.
void settle(const fs::path& folder) {
    // Backdates every directory under `folder` and then `folder` itself. Symbolic links to
    // directories are skipped, so their targets outside the tree keep their times.
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_directory() && !entry.is_symlink()) fs::last_write_time(entry.path(), anHourAgo);
    fs::last_write_time(folder, anHourAgo);
}

// Runs `check` in a child process as a user other than root (root lists any folder): the user
// itself when it is not root, else "nobody". The child's report, or why it could not run.
struct ChildReport {
    std::string text;
    std::string skipped;
};
ChildReport runUnprivileged(const std::function<std::string()>& check) {
    constexpr int nobody = 65534;
    // The pipe carries the child's report back to the parent.
    int channel[2];
    if (pipe(channel) != 0) return {"", "no pipe"};
    const pid_t child = fork();
    if (child < 0) return {"", "no fork"};
    if (child == 0) {
        close(channel[0]);
        const bool unprivileged =
            geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0);
        // If the child cannot leave root, it reports a skip rather than a result, because as root
        // every folder could be listed and the check would prove nothing.
        const std::string report = unprivileged ? check() : "skip:root cannot switch to another user here";
        const bool written = write(channel[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        // The child exits 0 only if its whole report reached the pipe, and _exit skips the
        // destructors and handlers copied from the parent.
        _exit(written ? 0 : 1);
    }
    // The parent closes its own write end, or read would never see end-of-file after the child
    // exits and the loop would block forever.
    close(channel[1]);
    std::string report;
    char buffer[512];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A crashed child, or one that could not write its report, counts as a failure, and whatever
    // text did arrive is kept for the message.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {"child failed: " + report, ""};
    // The five characters of "skip:" are stripped and the rest becomes the reason for skipping.
    if (report.starts_with("skip:")) return {"", report.substr(5)};
    return {report, ""};
}

TEST(DirectoryListingCacheTest, KeepsASettledListingUntilItsFolderChangesAndFollowsLinksAsTheyPointNow) {
    TemporaryDirectory directory;
    directory.write("top/file.txt", "x");
    directory.write("top/folder/inner.txt", "x");
    fs::create_directories(directory.path() / "elsewhere");
    fs::create_symlink(directory.path() / "elsewhere/target", directory.path() / "top/link");
    const std::string top = (directory.path() / "top").string();
    // The cache holds up to 4 listings, and 100 is the per-folder entry limit exercised by the
    // next test.
    DirectoryListingCache cache(4, 100);

    const auto changing = cache.listing(top);  // just written: used, not kept
    ASSERT_NE(changing, nullptr);
    EXPECT_EQ(changing->kindOf("file.txt"), Kind::file);
    // A folder just written is listed but not kept, so the cache stays empty.
    EXPECT_EQ(cache.size(), 0u);

    settle(directory.path() / "top");
    const auto kept = cache.listing(top);
    EXPECT_EQ(cache.listing(top), kept);  // the very same listing
    const struct {
        const char* name;
        Kind kind;
    } kinds[] = {{"file.txt", Kind::file}, {"folder", Kind::directory}, {"missing", Kind::none},
                 {"link", Kind::none}, {".", Kind::none}, {"..", Kind::none}};
    for (const auto& [name, kind] : kinds) EXPECT_EQ(kept->kindOf(name), kind) << name;

    directory.write("elsewhere/target", "now there");  // the link's folder did not change
    // The kept listing is not rebuilt, yet the link now reports file, so links are followed when
    // asked about, not when listed.
    EXPECT_EQ(cache.listing(top)->kindOf("link"), Kind::file);

    // Adding a file makes the folder recent again, so the next call lists it anew and returns a
    // different listing.
    directory.write("top/new.txt", "x");
    const auto relisted = cache.listing(top);
    EXPECT_NE(relisted, kept);
    EXPECT_EQ(relisted->kindOf("new.txt"), Kind::file);

    EXPECT_EQ(cache.listing((directory.path() / "top/file.txt").string()), nullptr);  // no folder
    EXPECT_EQ(cache.listing((directory.path() / "gone").string()), nullptr);
    // A path with an embedded NUL is refused rather than read as the text before the NUL.
    EXPECT_EQ(cache.listing(top + std::string("\0/folder", 8)), nullptr);
}

TEST(DirectoryListingCacheTest, KeepsAtMostItsCapacityAndAnswersAFolderOfMoreEntriesThanItsLimitANameAtATime) {
    TemporaryDirectory directory;
    for (int i = 0; i < 6; ++i) directory.write("small" + std::to_string(i) + "/a.txt", "x");
    for (int i = 0; i < 3; ++i) directory.write("large/" + std::to_string(i) + ".txt", "x");
    fs::create_directories(directory.path() / "large/folder");
    fs::create_symlink(directory.path() / "large/0.txt", directory.path() / "large/link");
    settle(directory.path());
    // The capacity is 3 listings and the limit is 4 entries; "large" has 5 (three files, a folder
    // and a link), so it exceeds the limit.
    DirectoryListingCache cache(3, 4);

    // Six settled folders pass through a capacity of three, so older listings must be dropped to
    // stay within it.
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(cache.listing((directory.path() / ("small" + std::to_string(i))).string()), nullptr);
        EXPECT_LE(cache.size(), 3u);
    }
    // Kept without its entries, so that no lookup reads the whole folder again.
    const std::string largeFolder = (directory.path() / "large").string();
    const auto large = cache.listing(largeFolder);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(cache.listing(largeFolder), large);
    const struct {
        std::string name;
        Kind kind;
    } kinds[] = {{"2.txt", Kind::file},     {"folder", Kind::directory}, {"link", Kind::file},
                 {"missing", Kind::none},   {".", Kind::none},           {"..", Kind::none},
                 {"", Kind::none},          {std::string("2.txt\0x", 7), Kind::none}};
    // Each name is checked on its own. The link reports its target's kind, and the empty name and
    // a name with an embedded NUL report none.
    for (const auto& [name, kind] : kinds) EXPECT_EQ(large->kindOf(name), kind) << name;
    directory.write("large/late.txt", "x");
    // A file created after the listing was kept is still found, because the entry-less listing
    // checks each name when asked.
    EXPECT_EQ(large->kindOf("late.txt"), Kind::file);
    EXPECT_EQ(cache.listing(largeFolder)->kindOf("late.txt"), Kind::file);

    // Every bundle on disk shares one cache: looking for what hundreds of bundles lack leaves it
    // within its capacity.
    const auto& shared = DirectoryListingCache::shared();
    // Three hundred empty bundle folders, each settled so that a miss in any of them could be
    // kept.
    for (int i = 0; i < 300; ++i) fs::create_directories(directory.path() / "bundles" / std::to_string(i));
    settle(directory.path() / "bundles");
    for (int i = 0; i < 300; ++i) {
        const auto bundle = Bundle::atPath(directory.path() / "bundles" / std::to_string(i));
        ASSERT_NE(bundle, nullptr);
        EXPECT_EQ(bundle->contents("Logo", "png"), std::nullopt);
    }
    EXPECT_LE(shared.size(), shared.capacity());
}

// A bundle folder a host's user may enter but not list (its owner's installation) still serves its
// files, each asked for by name.
TEST(DirectoryListingCacheTest, ABundleFolderThatCanBeEnteredButNotListedServesItsFiles) {
    // Neither mode gives group or others read permission, so another user may enter these folders
    // but not list them. With 0311, the owner cannot list them either.
    for (const fs::perms mode : {static_cast<fs::perms>(0311), static_cast<fs::perms>(0711)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TemporaryDirectory directory;
        const auto previousStorage = UserDefaults::storageDirectory();
        UserDefaults::setStorageDirectory(directory.path() / "defaults");
        UserDefaults::standard().set(std::vector<std::string>{"en"}, Bundle::languagesKey);
        directory.write("bundle/Logo.png", "logo");
        directory.write("bundle/Images/Icon.png", "icon");
        directory.write("bundle/en.lproj/flag.png", "flag");
        directory.write("bundle/en.lproj/Localizable.strings", "\"Try.again\" = \"Try again\";");
        // The temporary directory itself is made enterable by others so the child can reach the
        // bundle.
        fs::permissions(directory.path(), static_cast<fs::perms>(0711));
        for (const char* folder : {"bundle/Images", "bundle/en.lproj", "bundle"})
            fs::permissions(directory.path() / folder, mode);
        const fs::path root = directory.path() / "bundle";

        const ChildReport report = runUnprivileged([&root] {
            // If the folder can be listed after all, the test's premise does not hold and it is
            // skipped instead of passing.
            if (DIR* listable = opendir(root.c_str())) {
                closedir(listable);
                return std::string("skip:the folder can be listed by this user all the same");
            }
            std::ostringstream faults;
            const auto bundle = Bundle::atPath(root);
            if (!bundle) return std::string("no bundle");
            if (bundle->localizedString("Try.again") != "Try again") faults << "text not found; ";
            if (bundle->path("Logo", "png") != root / "Logo.png") faults << "no path to the top file; ";
            if (bundle->contents("Images/Icon", "png") != "icon") faults << "nested file not read; ";
            if (bundle->contents("flag", "png") != "flag") faults << "language folder's file not read; ";
            if (bundle->path("Missing", "png")) faults << "a missing file found; ";
            // A name with an embedded NUL must not be cut short at the NUL and resolved to
            // Images/Icon.png.
            if (bundle->path(std::string("Images\0x/Icon", 13), "png")) faults << "a name with a NUL found; ";
            return faults.str();
        });
        for (const char* folder : {"bundle", "bundle/Images", "bundle/en.lproj"})
            fs::permissions(directory.path() / folder, fs::perms::owner_all);  // so that they can be removed
        UserDefaults::setStorageDirectory(previousStorage);
        // Skipping happens only after the storage directory has been restored.
        if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
        EXPECT_EQ(report.text, "");
    }
}

// A lookup that found nothing is answered from the listings it read, until the file appears.
TEST(DirectoryListingCacheTest, ABundleFindsWhatAppearsAfterAMissAndLosesWhatGoes) {
    const struct {
        const char* name;
        std::function<void(const TemporaryDirectory&)> change;
        const char* resource;
        const char* type;
        std::optional<std::string> contents;
        bool hasPath;
    } cases[] = {
        {"a file at the top", [](const auto& d) { d.write("bundle/Logo.png", "logo"); }, "Logo", "png", "logo", true},
        {"a file in a folder that was there",
         [](const auto& d) { d.write("bundle/Images/Logo.png", "in images"); }, "Images/Logo", "png", "in images", true},
        {"a language folder and its file",
         [](const auto& d) { d.write("bundle/en.lproj/flag.png", "flag"); }, "flag", "png", "flag", true},
        {"a file in the language folder that was there",
         [](const auto& d) { d.write("bundle/Base.lproj/Screen.json", "{}"); }, "Screen", "json", "{}", true},
        {"a file removed", [](const auto& d) { fs::remove(d.path() / "bundle/Old.json"); }, "Old", "json",
         std::nullopt, false},
        {"a file replaced by a folder",
         [](const auto& d) {
             fs::remove(d.path() / "bundle/Old.json");
             fs::create_directories(d.path() / "bundle/Old.json");
         },
         "Old", "json", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryDirectory directory;
        directory.write("bundle/Old.json", "old");
        directory.write("bundle/Images/Other.png", "other");
        directory.write("bundle/Base.lproj/Other.json", "{}");
        settle(directory.path() / "bundle");
        const auto bundle = Bundle::atPath(directory.path() / "bundle");
        ASSERT_NE(bundle, nullptr);
        // Both lookups miss, or find Old.json, before the change, so each one must see the change
        // afterwards rather than a remembered answer.
        bundle->contents(c.resource, c.type);  // looked up before the change: remembered
        bundle->path(c.resource, c.type);

        c.change(directory);
        // For example, in "a file removed" the earlier lookup found Old.json, and now both
        // contents and path must report it gone.
        EXPECT_EQ(bundle->contents(c.resource, c.type), c.contents);
        EXPECT_EQ(bundle->path(c.resource, c.type).has_value(), c.hasPath);
    }
}

TEST(DirectoryListingCacheTest, ALocalisedTextMissingAtFirstIsFoundOnceItsTableAppears) {
    TemporaryDirectory directory;
    const auto previousStorage = UserDefaults::storageDirectory();
    UserDefaults::setStorageDirectory(directory.path() / "defaults");
    UserDefaults::standard().set(std::vector<std::string>{"en"}, Bundle::languagesKey);
    fs::create_directories(directory.path() / "bundle/en.lproj");
    settle(directory.path() / "bundle");
    const auto bundle = Bundle::atPath(directory.path() / "bundle");
    ASSERT_NE(bundle, nullptr);

    // Asked twice with no table anywhere, the key comes back as itself both times.
    EXPECT_EQ(bundle->localizedString("Try.again"), "Try.again");
    EXPECT_EQ(bundle->localizedString("Try.again"), "Try.again");
    // Writing the top-level table makes the bundle folder recent again, so the earlier miss is not
    // repeated.
    directory.write("bundle/Localizable.strings", "\"Try.again\" = \"top table\";");
    EXPECT_EQ(bundle->localizedString("Try.again"), "top table");
    // Once the folder is settled again, its listing may be kept, and it must still include the new
    // table.
    settle(directory.path() / "bundle");
    EXPECT_EQ(bundle->localizedString("Try.again"), "top table");
    // The write makes en.lproj recent even though it was settled earlier, so its new table is
    // picked up ahead of the top-level one.
    directory.write("bundle/en.lproj/Localizable.strings", "\"Try.again\" = \"Try again\";");
    EXPECT_EQ(bundle->localizedString("Try.again"), "Try again");  // the language's table comes first
    UserDefaults::setStorageDirectory(previousStorage);
}

}  // namespace
