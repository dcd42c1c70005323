/*
 * Test helper that replaces the Console sink with one appending each line to lines, and puts the
 * previous sink back on destruction.
 */
#pragma once

#include "platform/foundation/Console.h"

#include <string>
#include <string_view>
#include <vector>

using namespace quil_platform;

// Captures the log lines for the life of the object.
class LogCapture {
public:
    LogCapture() {
        previous_ = Console::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { Console::setSink(previous_); }
    // Not copyable, because the installed sink captures this and the destructor restores the saved
    // sink.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    Console::Sink previous_;
};
