#pragma once

#include <string>

namespace sandbox {

// The sample data directory: JSON replies and the asset files under "assets/".
class SandboxData {
public:
    explicit SandboxData(std::string directory) : directory_(std::move(directory)) {}

    const std::string& directory() const { return directory_; }
    // The whole file; std::runtime_error naming the file when it cannot be read.
    std::string readFile(const std::string& relativePath) const;
    // A JSON file re-encoded without blanks, members in their order; throws when it is not JSON.
    std::string readCompactJSON(const std::string& relativePath) const;

private:
    std::string directory_;
};

}  // namespace sandbox
