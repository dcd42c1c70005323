#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

// The library's one log function: a line of items joined by one blank, written to standard output.
// Tests install a sink to capture the lines.
class Console {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void printLine(std::string_view line);
    // Replaces the sink (standard output when empty); returns the previous one.
    static Sink setSink(Sink sink);
};

template <typename... Items>
void print(const Items&... items) {
    std::ostringstream line;
    const char* separator = "";
    ((line << separator << items, separator = " "), ...);
    Console::printLine(line.str());
}
