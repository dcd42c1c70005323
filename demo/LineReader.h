#pragma once

#include <optional>
#include <string>

namespace demo {

// Reads the commands a person types: on a terminal with line editing and history (libedit), so
// the arrow keys work; from a pipe or file as plain lines.
class LineReader {
public:
    explicit LineReader(std::string prompt);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line, without its end; nothing at the end of the input.
    std::optional<std::string> next();
    // Whether a person types at a terminal (else the lines come from a pipe or file).
    bool isTerminal() const { return terminal_; }

private:
    std::string prompt_;
    bool terminal_;
};

}  // namespace demo
