/*
 * Routes the demo's output and the library's console lines to standard output. A console sink
 * either formats each library line apart or drops it, and in both cases still reports failed
 * requests through show.
 */
#include "demo/DemoConsole.h"

#include "demo/RequestFailureLines.h"

#include "platform/foundation/Console.h"

#include <functional>
#include <iostream>
#include <memory>

namespace demo {

namespace {

constexpr std::string_view dim = "\x1b[2m";
constexpr std::string_view normal = "\x1b[0m";

// Every library line goes through `print` (or nowhere), then a failed request gets its own line.
void sendLibraryLines(std::function<void(std::string_view)> print) {
    // Shared, so the one tracker outlives this call and keeps its state across every line the sink
    // receives.
    auto failures = std::make_shared<RequestFailureLines>();
    quil_platform::Console::setSink([print = std::move(print), failures](std::string_view line) {
        if (print) print(line);
        if (auto failure = failures->lineFor(line)) DemoConsole::show(*failure);
    });
}

}  // namespace

void DemoConsole::show(std::string_view line) { std::cout << line << '\n' << std::flush; }

void DemoConsole::setLibraryApart(bool dimmed) {
    sendLibraryLines([dimmed](std::string_view line) { show(setApart(line, dimmed)); });
}

void DemoConsole::silenceLibrary() { sendLibraryLines(nullptr); }

// Splits on newlines and marks each piece, so "a\nb" undimmed becomes "log| a\nlog| b"; a trailing
// newline yields a final bare prefix.
std::string DemoConsole::setApart(std::string_view line, bool dimmed) {
    std::string result;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find('\n', start);
        const std::string_view part = line.substr(start, end == std::string_view::npos ? end : end - start);
        if (start > 0) result += '\n';
        if (dimmed) {
            result.append(dim).append(part).append(normal);
        } else {
            result.append(libraryPrefix).append(part);
        }
        if (end == std::string_view::npos) return result;
        start = end + 1;
    }
}

}  // namespace demo
