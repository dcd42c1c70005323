/*
 * Looks up a parsed result by file path and result type, checked against a fresh stat of the file
 * on each call, and reads and parses the file again only when the stamp differs. The lock covers
 * only the lookup and the store. Reading and parsing run unlocked, so two threads that both miss
 * on one file may both parse it, and the later store replaces the earlier one.
 */
#include "platform/foundation/ParsedFileCache.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace quil_platform {

namespace fs = std::filesystem;

namespace {

std::int64_t nanoseconds(const timespec& time) {
    // Seconds and nanoseconds are folded into one count: 2 s and 5 ns give 2000000005.
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// Far more than the layout files and string tables a host ships, few enough to stay small.
constexpr std::size_t sharedCapacity = 512;
}  // namespace

ParsedFileCache& ParsedFileCache::shared() {
    static ParsedFileCache cache(sharedCapacity);
    return cache;
}

ParsedFileCache::Parsed ParsedFileCache::parsed(const fs::path& file, std::type_index kind, const Parse& parse) {
    // One look at the file gives the whole stamp.
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
    // The stamp is taken before the file is read, so a change made during the read leaves a stale
    // stamp behind, and the next call sees a different stamp and reads again.
    const Stamp stamp{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                      static_cast<std::uintmax_t>(status.st_size), nanoseconds(status.st_mtim),
                      nanoseconds(status.st_ctim)};
    Key key{file.string(), kind};
    {
        std::lock_guard lock(mutex_);
        if (const Entry* kept = entries_.find(key); kept && kept->stamp == stamp) return kept->result;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return nullptr;
    std::ostringstream contents;
    contents << stream.rdbuf();
    if (stream.bad()) return nullptr;
    // A null result from `parse` is stored and returned like any other.
    Parsed result = parse(contents.str());
    std::lock_guard lock(mutex_);
    entries_.keep(key, Entry{stamp, result});
    return result;
}

std::size_t ParsedFileCache::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

}  // namespace quil_platform
