#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quil_platform {

// Reads encoded pictures (PNG, JPEG, GIF, BMP). `probe` reads only the header and checks that the
// data is whole, so telling an image from anything else costs no pixel memory; `decode` turns it
// into pixels when something needs them.
class ImageCodec {
public:
    struct Info {
        int width = 0;
        int height = 0;
    };

    // The pixel size of a complete picture; nothing for other data, a truncated picture, one of
    // more than `maximumPixelCount` pixels, or a JPEG whose Huffman tables would overrun the
    // decoder's.
    static std::optional<Info> probe(std::string_view bytes, long long maximumPixelCount);
    // Pixels as 8-bit RGBA rows, top first; nothing when the data does not decode or the pixels
    // would take more than `maximumBytes`, which is checked before any pixel is decoded.
    static std::optional<std::vector<std::uint8_t>> decodeRGBA(std::string_view bytes, std::size_t maximumBytes);

private:
    static bool isComplete(std::string_view bytes);
};

}  // namespace quil_platform
