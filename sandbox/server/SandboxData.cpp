/*
 * Reads sample data files relative to the data directory, either as raw bytes or as JSON
 * re-encoded compactly with member order kept.
 */
#include "sandbox/server/SandboxData.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace sandbox {

std::string SandboxData::readFile(const std::string& relativePath) const {
    const std::string path = directory_ + "/" + relativePath;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("sandbox: cannot read data file " + path);
    std::ostringstream content;
    // Streaming the whole buffer reads the file in one step, and the binary mode leaves its bytes
    // unchanged.
    content << file.rdbuf();
    return content.str();
}

std::string SandboxData::readCompactJSON(const std::string& relativePath) const {
    return nlohmann::ordered_json::parse(readFile(relativePath)).dump();
}

}  // namespace sandbox
