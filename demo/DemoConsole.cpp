#include "demo/DemoConsole.h"

#include "platform/foundation/Console.h"

#include <iostream>

namespace demo {

void DemoConsole::show(std::string_view line) { std::cout << line << '\n' << std::flush; }

void DemoConsole::silenceLibrary() {
    quil_platform::Console::setSink([](std::string_view) {});
}

}  // namespace demo
