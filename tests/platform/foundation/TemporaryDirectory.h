/*
 * A per-test directory with a fresh UUID in its name under the system temporary path. It is
 * created by the constructor and removed with everything in it by the destructor. Copying is
 * deleted so that one object owns the removal. write and read move bytes in and out.
 */
#pragma once

#include "platform/foundation/UUID.h"

#include <filesystem>
#include <fstream>
#include <string>

using namespace quil_platform;

// A fresh directory below the system's temporary directory, removed with everything in it.
class TemporaryDirectory {
public:
    TemporaryDirectory()
        : path_(std::filesystem::temp_directory_path() / ("quil-test-" + UUID().uuidString())) {
        std::filesystem::create_directories(path_);
    }
    ~TemporaryDirectory() {
        std::error_code error;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, error);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes `contents` to `relative`, creating its folders.
    std::filesystem::path write(const std::string& relative, const std::string& contents) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // Binary and trunc write the bytes unchanged over any earlier contents. The temporary
        // stream closes at the end of the statement, so the file is complete once write returns.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
        return file;
    }

    static std::string read(const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    }

private:
    std::filesystem::path path_;
};
