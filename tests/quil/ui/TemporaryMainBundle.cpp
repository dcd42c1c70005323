#include "TemporaryMainBundle.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/UUID.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <fstream>
#include <vector>

namespace {

void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

TemporaryMainBundle::TemporaryMainBundle()
    : root_(std::filesystem::temp_directory_path() / ("quil-ui-bundle-" + UUID().uuidString())),
      savedPath_(Bundle::mainBundlePath()) {
    std::filesystem::create_directories(root_);
    Bundle::setMainBundlePath(root_);
}

TemporaryMainBundle::~TemporaryMainBundle() {
    Bundle::setMainBundlePath(savedPath_);
    std::error_code error;
    std::filesystem::remove_all(root_, error);
}

void TemporaryMainBundle::write(const std::string& relative, const std::string& bytes) const {
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void TemporaryMainBundle::addImage(const std::string& name, int width, int height) const {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 3), 0x40);
    std::string bytes;
    stbi_write_png_to_func(appendBytes, &bytes, width, height, 3, pixels.data(), width * 3);
    write(name + ".png", bytes);
}
