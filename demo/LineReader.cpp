/*
 * Reads one command line at a time, through libedit's readline with history at a terminal and
 * through std::getline otherwise; the terminal choice is fixed at construction.
 */
#include "demo/LineReader.h"

#include <editline/readline.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <memory>

namespace demo {

LineReader::LineReader(std::string prompt) : prompt_(std::move(prompt)), terminal_(isatty(STDIN_FILENO) != 0) {}

std::optional<std::string> LineReader::next() {
    if (!terminal_) {
        std::string line;
        if (!std::getline(std::cin, line)) return std::nullopt;
        return line;
    }
    // readline returns a malloc'd buffer, freed on leaving, and null at end of input (Ctrl-D).
    const std::unique_ptr<char, decltype(&std::free)> typed(readline(prompt_.c_str()), &std::free);
    if (!typed) return std::nullopt;
    std::string line(typed.get());
    // Lines of only spaces or tabs are returned but kept out of the history.
    if (line.find_first_not_of(" \t") != std::string::npos) add_history(typed.get());
    return line;
}

}  // namespace demo
