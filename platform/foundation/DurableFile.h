#pragma once

#include <filesystem>
#include <string_view>

namespace quil_platform {

// Replaces a small file's contents so that a crash, a kill or a power cut leaves either the old
// contents or the new ones, never a part: the new contents go to a temporary file beside it,
// which is synced, renamed over the file, and the folder is synced so the rename itself lasts.
class DurableFile {
public:
    // False when a step fails; the file then keeps its old contents. Temporary files that an
    // earlier, interrupted replacement of the same file left behind are removed first.
    static bool replace(const std::filesystem::path& file, std::string_view contents);
    // Whether `candidate` is named like a temporary file of `file` ("<name>.tmp-<random>").
    static bool isTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& file);

private:
    static void removeStaleTemporaries(const std::filesystem::path& file);
    static bool writeSynced(const std::filesystem::path& path, std::string_view contents);
    static bool syncFolder(const std::filesystem::path& folder);
};

}  // namespace quil_platform
