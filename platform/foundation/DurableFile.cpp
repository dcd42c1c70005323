/*
 * Writes a file's new contents into a freshly named sibling, created exclusively with owner-only
 * permissions, flushes it to disk, renames it over the target and then flushes the folder,
 * returning false at the first step that fails. `replace` sets that order: it makes the folder,
 * sweeps leftovers that carry the temporary marker, writes, renames, then syncs. A temporary that
 * could not be written or renamed is removed. The helpers use POSIX descriptors directly so that
 * each write, sync and close can be checked.
 */
#include "platform/foundation/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <system_error>

namespace quil_platform {

namespace {

constexpr std::string_view temporaryMarker = ".tmp-";

// Sixteen random hex digits follow "<name>.tmp-", so two replacements of one file seldom pick the
// same name; if they do, the O_EXCL open in `writeSynced` fails rather than sharing a file.
std::string temporaryName(const std::filesystem::path& file) {
    static constexpr char digits[] = "0123456789abcdef";
    std::random_device random;
    std::string name = file.filename().string() + std::string(temporaryMarker);
    for (int i = 0; i < 16; ++i) name += digits[random() % 16];
    return name;
}

// A write may store fewer bytes than asked, so the loop resumes after what was written; an
// interrupted write (EINTR) is retried, and any other error or a zero-byte write ends it with
// false.
bool writeAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool DurableFile::isTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + std::string(temporaryMarker);
    const std::string name = candidate.filename().string();
    // The name must be strictly longer than the prefix, so "a.json.tmp-" alone is not taken as a
    // temporary of "a.json".
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0;
}

void DurableFile::removeStaleTemporaries(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::directory_iterator entries(file.parent_path(), error);
    if (error) return;
    for (const auto& entry : entries)
        if (isTemporaryOf(entry.path(), file)) std::filesystem::remove(entry.path(), error);
}

bool DurableFile::writeSynced(const std::filesystem::path& path, std::string_view contents) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    const bool written = writeAll(descriptor, contents) && ::fsync(descriptor) == 0;
    // The descriptor is closed even when writing failed, and a failed close also counts as
    // failure.
    return ::close(descriptor) == 0 && written;
}

bool DurableFile::syncFolder(const std::filesystem::path& folder) {
    // An empty folder means the file was named relative to the current directory, so "." is
    // synced.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

bool DurableFile::replace(const std::filesystem::path& file, std::string_view contents) {
    std::error_code error;
    const auto folder = file.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    removeStaleTemporaries(file);
    const auto temporary = folder / temporaryName(file);
    if (!writeSynced(temporary, contents)) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return syncFolder(folder);
}

}  // namespace quil_platform
