#pragma once

#include "platform/foundation/RecentlyUsedEntries.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace quil_platform {

// What directories on disk hold, so that asking for a file that is not there costs no search on
// disk, only a look at its directory: a directory is listed again only after its device, inode or
// modification time changed, which making, removing or renaming any entry in it does. A listing
// read while its directory changed within the last `settleTime` is used but not kept, since an
// entry made later in the same tick of the file system's clock would leave the stamp as it was.
// At most `capacity` directories are kept, the least recently used going first. A directory of
// more than `maximumEntries` entries, or one that can be entered but not listed, is kept without
// its entries: each name is then asked of the file system, one look whatever the directory holds,
// so memory stays bounded and no lookup reads a large directory in full.
class DirectoryListingCache {
public:
    enum class Kind { none, file, directory };

    // The entries of one directory as they were listed.
    class Listing {
    public:
        // What `name` (one name, no "/") is; a symbolic link is followed as it points now.
        Kind kindOf(std::string_view name) const;
        // Whether each name is asked of the file system rather than answered from memory.
        bool asksEachName() const { return asksEachName_; }

    private:
        friend class DirectoryListingCache;
        enum class Entry { file, directory, link, other };
        Kind kindOnDisk(std::string_view name) const;

        std::string directory_;
        bool asksEachName_ = false;  // then `entries_` is empty
        std::map<std::string, Entry, std::less<>> entries_;
    };

    DirectoryListingCache(std::size_t capacity, std::size_t maximumEntries)
        : maximumEntries_(maximumEntries), kept_(capacity) {}
    // The one every bundle on disk shares.
    static DirectoryListingCache& shared();
    static constexpr std::size_t sharedCapacity = 256;
    static constexpr std::int64_t settleTimeNanoseconds = 2'000'000'000;

    // The entries of `directory`; nullptr when it is no directory (or its name holds a NUL).
    std::shared_ptr<const Listing> listing(const std::string& directory);
    std::size_t size() const;
    std::size_t capacity() const { return kept_.capacity(); }

private:
    struct Stamp {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t modifiedNanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Kept {
        Stamp stamp;
        std::shared_ptr<const Listing> listing;
    };

    std::shared_ptr<Listing> read(const std::string& directory) const;

    const std::size_t maximumEntries_;
    mutable std::mutex mutex_;
    RecentlyUsedEntries<std::string, Kept> kept_;
};

}  // namespace quil_platform
