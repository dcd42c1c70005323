/*
 * Makes random version-4 identifiers and converts between the 16 bytes and the 36-character dashed
 * hexadecimal text. The bytes are kept in text order: byte i is printed as the two digits of its
 * high and low nibble, with dashes before bytes 4, 6, 8 and 10.
 */
#include "platform/foundation/UUID.h"

#include <random>

namespace quil_platform {

namespace {
constexpr std::size_t textLength = 36;

bool isDashPosition(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

std::optional<std::uint8_t> hexValue(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
    return std::nullopt;
}
}  // namespace

UUID::UUID() {
    std::random_device random;
    // Each random_device call supplies four bytes, low byte first, so 16 bytes take four calls.
    for (std::size_t i = 0; i < bytes_.size(); i += 4) {
        const auto word = random();
        for (std::size_t j = 0; j < 4; ++j) {
            bytes_[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
        }
    }
    // These two lines fix the version nibble and the variant bits; the other 122 bits stay random.
    bytes_[6] = static_cast<std::uint8_t>((bytes_[6] & 0x0F) | 0x40);  // version 4
    bytes_[8] = static_cast<std::uint8_t>((bytes_[8] & 0x3F) | 0x80);  // RFC 4122 variant
}

std::optional<UUID> UUID::fromString(std::string_view text) {
    if (text.size() != textLength) return std::nullopt;
    Bytes bytes{};
    std::size_t nibble = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isDashPosition(i)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        auto value = hexValue(text[i]);
        if (!value) return std::nullopt;
        // An even nibble index is the high half of its byte: "A1" puts 10 << 4 and then 1 into the
        // zeroed byte, giving 0xA1.
        bytes[nibble / 2] = static_cast<std::uint8_t>(bytes[nibble / 2] | (*value << (nibble % 2 ? 0 : 4)));
        ++nibble;
    }
    return UUID(bytes);
}

std::string UUID::uuidString() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(textLength);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(digits[bytes_[i] >> 4]);
        text.push_back(digits[bytes_[i] & 0x0F]);
    }
    return text;
}

}  // namespace quil_platform
