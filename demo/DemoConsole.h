#pragma once

#include <string_view>

namespace demo {

// The demo's own lines (screens, script echoes, outcomes): always on standard output, also when
// --quiet sends the library's console lines nowhere.
class DemoConsole {
public:
    static void show(std::string_view line);
    // Drops the library's console lines from now on.
    static void silenceLibrary();
};

}  // namespace demo
