#include "platform/foundation/DirectoryListingCache.h"

#include <dirent.h>
#include <sys/stat.h>

#include <ctime>

namespace quil_platform {

namespace {

std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

std::int64_t nowNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

}  // namespace

DirectoryListingCache::Kind DirectoryListingCache::Listing::kindOf(std::string_view name) const {
    if (asksEachName_) {
        // What a listing holds: one name, without the folder's own entries.
        const bool oneName = !name.empty() && name != "." && name != ".." &&
                             name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
        return oneName ? kindOnDisk(name) : Kind::none;
    }
    const auto found = entries_.find(name);
    if (found == entries_.end()) return Kind::none;
    switch (found->second) {
        case Entry::file: return Kind::file;
        case Entry::directory: return Kind::directory;
        case Entry::other: return Kind::none;
        case Entry::link: break;
    }
    // A link's target may change without its directory changing: asked each time.
    return kindOnDisk(name);
}

DirectoryListingCache::Kind DirectoryListingCache::Listing::kindOnDisk(std::string_view name) const {
    struct stat target {};
    std::string path = directory_;
    path += '/';
    path += name;
    if (::stat(path.c_str(), &target) != 0) return Kind::none;
    if (S_ISREG(target.st_mode)) return Kind::file;
    return S_ISDIR(target.st_mode) ? Kind::directory : Kind::none;
}

DirectoryListingCache& DirectoryListingCache::shared() {
    // Far more directories than a host's bundles have; a directory of more entries than a bundle
    // holds (the executable's folder may be a system folder) is asked a name at a time.
    static DirectoryListingCache cache(sharedCapacity, 4096);
    return cache;
}

std::shared_ptr<const DirectoryListingCache::Listing> DirectoryListingCache::listing(const std::string& directory) {
    // The file system would read a name with a NUL as the part before it: another folder.
    if (directory.find('\0') != std::string::npos) return nullptr;
    struct stat status {};
    if (::stat(directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return nullptr;
    const Stamp stamp{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                      nanoseconds(status.st_mtim)};
    {
        std::lock_guard lock(mutex_);
        if (const Kept* kept = kept_.find(directory); kept && kept->stamp == stamp) return kept->listing;
    }
    std::shared_ptr<const Listing> listing = read(directory);
    // A listing without entries misses nothing made later: kept however recently the folder changed.
    const bool settled = nowNanoseconds() - stamp.modifiedNanoseconds >= settleTimeNanoseconds;
    if (settled || listing->asksEachName_) {
        std::lock_guard lock(mutex_);
        kept_.keep(directory, Kept{stamp, listing});
    }
    return listing;
}

std::shared_ptr<DirectoryListingCache::Listing> DirectoryListingCache::read(const std::string& directory) const {
    auto listing = std::make_shared<Listing>();
    listing->directory_ = directory;
    DIR* stream = ::opendir(directory.c_str());
    if (stream == nullptr) {
        // Entered but not listed (no read permission for this user, no descriptor free): its files
        // are still there, each found by its name.
        listing->asksEachName_ = true;
        return listing;
    }
    while (const dirent* entry = ::readdir(stream)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (listing->entries_.size() == maximumEntries_) {
            // Too many to keep: read no further.
            listing->asksEachName_ = true;
            listing->entries_.clear();
            break;
        }
        Listing::Entry kind = Listing::Entry::other;
        if (entry->d_type == DT_REG) kind = Listing::Entry::file;
        else if (entry->d_type == DT_DIR) kind = Listing::Entry::directory;
        // Links, and entries whose kind the file system does not report, are looked at when asked.
        else if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) kind = Listing::Entry::link;
        listing->entries_.emplace(name, kind);
    }
    ::closedir(stream);
    return listing;
}

std::size_t DirectoryListingCache::size() const {
    std::lock_guard lock(mutex_);
    return kept_.size();
}

}  // namespace quil_platform
