/*
 * Maps a URL path below "/assets/" to a file under the data directory's asset folder and reads it
 * whole, with a content type chosen from its extension. Each percent-decoded segment is checked
 * before joining.
 */
#include "sandbox/server/AssetFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "sandbox/server/RouteTable.h"

namespace sandbox {

namespace {

bool isSafeSegment(const std::string& segment) {
    return !segment.empty() && segment != "." && segment != ".." &&
           segment.find_first_of(std::string_view("\\\0", 2)) == std::string::npos;
}

}  // namespace

std::string AssetFiles::contentTypeFor(std::string_view path) {
    if (path.ends_with(".png")) return "image/png";
    if (path.ends_with(".jpg") || path.ends_with(".jpeg")) return "image/jpeg";
    if (path.ends_with(".gif")) return "image/gif";
    return "application/octet-stream";
}

std::optional<AssetFiles::File> AssetFiles::load(std::string_view relativePath) const {
    if (relativePath.empty() || relativePath.front() == '/') return std::nullopt;
    std::string path = directory_;
    // Checking after decoding means "%2E%2E" or "%2F" are refused like ".." and "/"; backslashes
    // and NUL bytes are refused too.
    for (const auto& segment : RouteTable::decodedSegments(relativePath)) {
        if (!isSafeSegment(segment) || segment.find('/') != std::string::npos) return std::nullopt;
        path += "/" + segment;
    }
    std::error_code error;
    // The error_code overload makes a missing or unreadable path return false instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return File{content.str(), contentTypeFor(path)};
}

}  // namespace sandbox
