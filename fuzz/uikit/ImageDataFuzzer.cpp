// Feeds arbitrary bytes, as an image server may send them, to the image reader: no crash, no
// leak, no more memory than the limits allow, and an accepted image has a size and, when decoded,
// exactly the pixels that size needs.
#include "platform/uikit/UIImage.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quil_platform;
    const auto image = UIImage::fromData(std::string(reinterpret_cast<const char*>(data), size));
    if (!image) return 0;
    const auto& bitmap = image->cgImage();
    if (!bitmap || bitmap->width() <= 0 || bitmap->height() <= 0) std::abort();
    if (const auto pixels = bitmap->pixels()) {
        const auto expected = static_cast<std::size_t>(bitmap->width()) * static_cast<std::size_t>(bitmap->height()) * 4;
        if (pixels->size() != expected) std::abort();
    }
    return 0;
}
