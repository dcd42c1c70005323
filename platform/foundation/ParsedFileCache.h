#pragma once

#include "platform/foundation/RecentlyUsedEntries.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <utility>

namespace quil_platform {

// What files on disk were parsed into, kept while the file keeps its device, inode, size,
// modification and change times: a file is read and parsed again only after it changed, even when
// a copy that keeps times (`cp -p`, `tar x`, `rsync -t`) left its size and modification time. One
// entry per file and kind of result; at most `capacity` entries, the least recently used going
// first.
class ParsedFileCache {
public:
    using Parsed = std::shared_ptr<const void>;
    // Turns a file's contents into the kept result; may stop the program on a malformed file.
    using Parse = std::function<Parsed(const std::string& contents)>;

    explicit ParsedFileCache(std::size_t capacity) : entries_(capacity) {}
    // The one every bundle on disk shares.
    static ParsedFileCache& shared();

    // The result of `parse` for `file`, `kind` naming what `parse` makes; nullptr when the file
    // cannot be read. `parse` runs outside the cache's lock.
    Parsed parsed(const std::filesystem::path& file, std::type_index kind, const Parse& parse);
    std::size_t size() const;

private:
    struct Stamp {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::uintmax_t size = 0;
        std::int64_t modifiedNanoseconds = 0;
        std::int64_t changedNanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        Stamp stamp;
        Parsed result;
    };
    using Key = std::pair<std::string, std::type_index>;

    mutable std::mutex mutex_;
    RecentlyUsedEntries<Key, Entry> entries_;
};

}  // namespace quil_platform
