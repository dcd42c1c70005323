#pragma once

#include <atomic>
#include <charconv>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace quil_platform {

// The library's one log function: a line of items joined by one blank, written to standard output.
// Tests install a sink to capture the lines. A host may switch logging off: then no line is
// built, so a request costs nothing for a log nobody reads.
class Console {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void printLine(std::string_view line);
    // Replaces the sink (standard output when empty); returns the previous one.
    static Sink setSink(Sink sink);

    // On by default. Off: `print` neither formats its items nor writes, to the sink or standard
    // output.
    static void setEnabled(bool enabled) { enabled_.store(enabled, std::memory_order_relaxed); }
    static bool isEnabled() { return enabled_.load(std::memory_order_relaxed); }

private:
    inline static std::atomic<bool> enabled_{true};
};

namespace console_detail {

// Appends one item as `std::ostream << item` writes it: text and integers directly, since every
// API request logs several lines, and anything else through a string stream. An item that is a
// callable without arguments stands for its result, made only when the line is built: costly
// descriptions are then never made while logging is off.
template <typename Item>
void appendItem(std::string& line, const Item& item) {
    if constexpr (std::is_invocable_v<const Item&>) {
        appendItem(line, item());
    } else if constexpr (std::is_convertible_v<const Item&, std::string_view>) {
        line += std::string_view(item);
    } else if constexpr (std::is_same_v<Item, char>) {
        line += item;
    } else if constexpr (std::is_integral_v<Item> && sizeof(Item) > 1) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, item).ptr;
        line.append(digits, end);
    } else {
        std::ostringstream text;
        text << item;
        line += text.str();
    }
}

}  // namespace console_detail

template <typename... Items>
void print(const Items&... items) {
    if (!Console::isEnabled()) return;
    std::string line;
    const char* separator = "";
    ((line += separator, console_detail::appendItem(line, items), separator = " "), ...);
    Console::printLine(line);
}

}  // namespace quil_platform

// Brought into namespace quil here: quil/core/PlatformNames.h lists only what can be declared ahead.
namespace quil {
using quil_platform::print;
}  // namespace quil
