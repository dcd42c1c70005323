#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace quil {

// The entry at a row or item a screen passes, or nothing when the position lies outside the list
// (negative, past the end, or no list held). Screens ask with the positions of their own rows,
// which may outlive the data they were counted against.
template <typename Item>
const Item* elementAt(const std::vector<Item>& list, long long position) {
    if (position < 0 || static_cast<std::size_t>(position) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(position)];
}

template <typename Item>
Item* elementAt(std::vector<Item>& list, long long position) {
    if (position < 0 || static_cast<std::size_t>(position) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(position)];
}

template <typename Item>
const Item* elementAt(const std::optional<std::vector<Item>>& list, long long position) {
    return list ? elementAt(*list, position) : nullptr;
}

template <typename Item>
Item* elementAt(std::optional<std::vector<Item>>& list, long long position) {
    return list ? elementAt(*list, position) : nullptr;
}

}  // namespace quil
