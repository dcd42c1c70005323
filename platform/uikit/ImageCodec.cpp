/*
 * Decides whether bytes hold a whole PNG, JPEG, GIF or BMP picture by walking that format's own
 * structure, and only then hands them to stb_image, which is compiled here for just those four
 * formats and for memory input only. isComplete picks a walker by the leading signature. probe
 * runs the walker, then asks stb for the header size and applies the pixel cap. decodeRGBA first
 * calls probe with a cap derived from its byte budget, then decodes, copies stb's buffer into a
 * vector and frees it.
 */
#include "platform/uikit/ImageCodec.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_ONLY_BMP
#include <stb/stb_image.h>

#include <climits>

namespace quil_platform {

namespace {

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

std::uint32_t littleEndian32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

// Walks the chunks: whole when the end chunk is reached inside the data, after image data.
bool isCompletePNG(std::string_view bytes) {
    constexpr std::size_t signatureSize = 8;
    bool sawData = false;
    // Besides its data, a chunk takes 12 bytes: a 4-byte length, a 4-byte type and a 4-byte CRC.
    // The loop needs that full frame before reading one.
    for (std::size_t at = signatureSize; at + 12 <= bytes.size();) {
        const std::uint64_t length = bigEndian32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        // Refuses a chunk whose data and CRC would run past the end. Comparing against the
        // remaining size keeps at + length from overflowing. A 13-byte chunk right after the
        // signature at 8 needs 33 bytes and puts the next chunk at 33.
        if (length > bytes.size() - at - 12) return false;
        if (type == "IDAT") sawData = true;
        if (type == "IEND") return sawData;
        at += 12 + static_cast<std::size_t>(length);
    }
    return false;
}

std::uint16_t bigEndian16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]));
}

// A Huffman table segment whose code counts add up to more than 256 symbols makes the decoder
// write past its tables; such data is refused before it gets there.
bool hasSoundHuffmanTables(std::string_view segment) {
    std::size_t at = 0;
    while (at < segment.size()) {
        if (segment.size() - at < 17) return false;
        std::size_t symbols = 0;
        for (std::size_t i = 1; i <= 16; ++i) symbols += static_cast<unsigned char>(segment[at + i]);
        // Counts adding up to 12 make a table of 17 + 12 = 29 bytes. One segment may hold several
        // tables, so the walk goes on until the segment is used up exactly.
        if (symbols > 256 || segment.size() - at - 17 < symbols) return false;
        at += 17 + symbols;
    }
    return true;
}

// Skips entropy-coded data: the next marker is a 0xFF followed by neither 0x00 (a stuffed byte)
// nor a restart marker.
std::size_t nextMarker(std::string_view bytes, std::size_t at) {
    while (at + 1 < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) == 0xFF) {
            const auto next = static_cast<unsigned char>(bytes[at + 1]);
            // 0xFF 0xFF is fill, so the scan moves on one byte and stops at the 0xFF that starts
            // the real marker.
            if (next != 0x00 && next != 0xFF && (next < 0xD0 || next > 0xD7)) return at;
        }
        ++at;
    }
    return std::string_view::npos;
}

// Walks the segments from the start marker to the end marker, checking every Huffman table.
bool isCompleteJPEG(std::string_view bytes) {
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return false;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9) return true;
        if (at + 4 > bytes.size()) return false;
        const std::size_t length = bigEndian16(bytes, at + 2);
        // The length counts its own two bytes but not the marker. A value below 2 is therefore
        // malformed, and the segment ends at at + 2 + length.
        if (length < 2 || at + 2 + length > bytes.size()) return false;
        if (marker == 0xC4 && !hasSoundHuffmanTables(bytes.substr(at + 4, length - 2))) return false;
        at += 2 + length;
        // Per the JPEG format, 0xDA starts a scan whose entropy-coded data carries no length, so
        // the walk searches for the next marker instead.
        if (marker == 0xDA) {
            at = nextMarker(bytes, at);
            if (at == std::string_view::npos) return false;
        }
    }
    return false;
}

// Whole when the last byte that is not trailing zero padding is also the last 0x3B, the GIF
// trailer byte.
bool isCompleteGIF(std::string_view bytes) { return bytes.find_last_not_of('\0') == bytes.rfind('\x3B'); }

std::uint64_t magnitude(std::uint32_t value) {
    // The field is read as signed because a BMP height may be negative for rows stored top first.
    // The absolute value is widened to 64 bits so even the most negative value fits.
    const auto signedValue = static_cast<std::int32_t>(value);
    return signedValue < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(signedValue)) : value;
}

// The pixel rows the header announces must be there (compressed rows are left to the decoder).
bool isCompleteBMP(std::string_view bytes) {
    if (bytes.size() < 34) return false;
    const std::uint64_t pixelsAt = littleEndian32(bytes, 10);
    const bool plainRows = littleEndian32(bytes, 14) >= 40 && littleEndian32(bytes, 30) == 0;
    if (!plainRows) return pixelsAt < bytes.size();
    const std::uint64_t bitsPerPixel = static_cast<unsigned char>(bytes[28]) | static_cast<unsigned>(static_cast<unsigned char>(bytes[29])) << 8;
    // Rows are padded to whole 4-byte words: 24 bits a pixel and width 10 give (240 + 31) / 32 * 4
    // = 32 bytes. With height 5 and pixels at offset 54, the data needs 54 + 160 = 214 bytes.
    const std::uint64_t rowBytes = (bitsPerPixel * magnitude(littleEndian32(bytes, 18)) + 31) / 32 * 4;
    return pixelsAt + rowBytes * magnitude(littleEndian32(bytes, 22)) <= bytes.size();
}

}  // namespace

bool ImageCodec::isComplete(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return isCompletePNG(bytes);
    if (bytes.starts_with("\xFF\xD8")) return isCompleteJPEG(bytes);
    if (bytes.starts_with("GIF8")) return isCompleteGIF(bytes);
    if (bytes.starts_with("BM")) return isCompleteBMP(bytes);
    return false;
}

std::optional<ImageCodec::Info> ImageCodec::probe(std::string_view bytes, long long maximumPixelCount) {
    // stb takes the length as an int, so larger inputs are refused rather than cut short.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    if (!isComplete(bytes)) return std::nullopt;  // first: even reading the header uses the tables
    int width = 0, height = 0, channels = 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    if (!stbi_info_from_memory(data, static_cast<int>(bytes.size()), &width, &height, &channels)) return std::nullopt;
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > maximumPixelCount) return std::nullopt;
    return Info{width, height};
}

std::optional<std::vector<std::uint8_t>> ImageCodec::decodeRGBA(std::string_view bytes, std::size_t maximumBytes) {
    // Four bytes a pixel: the header alone tells whether the pixels fit.
    if (!probe(bytes, static_cast<long long>(maximumBytes / 4))) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int width = 0, height = 0, channels = 0;
    // Asking for four channels makes stb expand every source to RGBA, so the buffer holds width *
    // height * 4 bytes whatever channels reports.
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr) return std::nullopt;
    std::vector<std::uint8_t> result(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return result;
}

}  // namespace quil_platform
