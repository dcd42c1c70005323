/*
 * A line goes to the installed sink when there is one, else to standard output with a flush; the
 * sink is one function-local static shared by printLine and setSink.
 */
#include "platform/foundation/Console.h"

#include <iostream>

namespace quil_platform {

namespace {
Console::Sink& currentSink() {
    static Console::Sink sink;
    return sink;
}
}  // namespace

void Console::printLine(std::string_view line) {
    if (!isEnabled()) return;
    if (auto& sink = currentSink()) {
        sink(line);
        return;
    }
    std::cout << line << '\n' << std::flush;
}

Console::Sink Console::setSink(Sink sink) {
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

}  // namespace quil_platform
