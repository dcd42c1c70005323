/*
 * Points the main bundle path at a fresh temporary directory while the object lives, and writes
 * files into it, including flat-colour PNG images encoded in memory by stb_image_write. The
 * constructor saves the previous path before replacing it, and the destructor restores it.
 */
#include "TemporaryMainBundle.h"

#include "platform/foundation/Bundle.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <vector>

using namespace quil_platform;

namespace {

// Output callback for stb's write-to-function API: it appends each encoded chunk to the
// std::string passed as context.
void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

TemporaryMainBundle::TemporaryMainBundle() : savedPath_(Bundle::mainBundlePath()) {
    Bundle::setMainBundlePath(directory_.path());
}

// The directory itself goes after the body, once the previous bundle is back.
TemporaryMainBundle::~TemporaryMainBundle() { Bundle::setMainBundlePath(savedPath_); }

void TemporaryMainBundle::write(const std::string& relative, const std::string& bytes) const {
    directory_.write(relative, bytes);
}

void TemporaryMainBundle::addImage(const std::string& name, int width, int height) const {
    // Three bytes per pixel, all set to 0x40; a 2 x 3 image takes 18 bytes, with a row stride of
    // width * 3.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 3), 0x40);
    std::string bytes;
    stbi_write_png_to_func(appendBytes, &bytes, width, height, 3, pixels.data(), width * 3);
    write(name + ".png", bytes);
}
