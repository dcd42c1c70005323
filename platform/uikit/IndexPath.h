#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace quil_platform {

// The position of a row in a table or of an item in a collection: a section and the row (item)
// inside it. Ordered by section, then row.
struct IndexPath {
    int section = 0;
    int item = 0;

    static constexpr IndexPath forRow(int row, int section = 0) { return IndexPath{section, row}; }
    static constexpr IndexPath forItem(int item, int section = 0) { return IndexPath{section, item}; }

    // Tables speak of rows, collections of items: the same number.
    constexpr int row() const { return item; }

    auto operator<=>(const IndexPath&) const = default;
};

}  // namespace quil_platform

template <>
struct std::hash<quil_platform::IndexPath> {
    std::size_t operator()(const quil_platform::IndexPath& path) const noexcept {
        const auto section = static_cast<std::uint64_t>(static_cast<std::uint32_t>(path.section));
        return std::hash<std::uint64_t>()((section << 32) | static_cast<std::uint32_t>(path.item));
    }
};
