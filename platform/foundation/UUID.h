#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quil_platform {

// A universally unique identifier. The default one is random (version 4); its text is upper-case
// hexadecimal in groups 8-4-4-4-12, as the platform prints it.
class UUID {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    UUID();
    explicit UUID(const Bytes& bytes) : bytes_(bytes) {}
    // Reads the 8-4-4-4-12 form in either letter case; nothing for any other text.
    static std::optional<UUID> fromString(std::string_view text);

    std::string uuidString() const;
    const Bytes& bytes() const { return bytes_; }

    auto operator<=>(const UUID&) const = default;

private:
    Bytes bytes_{};
};

}  // namespace quil_platform
