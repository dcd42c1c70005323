#pragma once

#include "tests/platform/foundation/TemporaryDirectory.h"

#include <filesystem>
#include <string>

// A host main bundle in a fresh temporary directory for the life of the object; the previous main
// bundle comes back afterwards.
class TemporaryMainBundle {
public:
    TemporaryMainBundle();
    ~TemporaryMainBundle();
    TemporaryMainBundle(const TemporaryMainBundle&) = delete;
    TemporaryMainBundle& operator=(const TemporaryMainBundle&) = delete;

    // Writes `bytes` to `relative` inside the bundle.
    void write(const std::string& relative, const std::string& bytes) const;
    // A small PNG named `name` ("Logo" -> "Logo.png"), `width` x `height` pixels.
    void addImage(const std::string& name, int width, int height) const;

    const std::filesystem::path& path() const { return directory_.path(); }

private:
    TemporaryDirectory directory_;
    std::filesystem::path savedPath_;
};
