#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

// The files below "<data>/assets", served under "/assets/".
class AssetFiles {
public:
    struct File {
        std::string content;
        std::string contentType;
    };

    explicit AssetFiles(std::string directory) : directory_(std::move(directory)) {}

    // `relativePath` is raw from the URL (percent escapes allowed). Paths that leave the folder,
    // absolute paths and missing files give nothing.
    std::optional<File> load(std::string_view relativePath) const;

private:
    static std::string contentTypeFor(std::string_view path);

    std::string directory_;
};

}  // namespace sandbox
