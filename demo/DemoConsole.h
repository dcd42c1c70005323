#pragma once

#include <string>
#include <string_view>

namespace demo {

// The demo's own lines (screens, script echoes, outcomes): always on standard output. The
// library's console lines go there too, set apart from them: dimmed at a terminal, behind
// `libraryPrefix` otherwise; or nowhere with --quiet.
class DemoConsole {
public:
    static constexpr std::string_view libraryPrefix = "log| ";

    static void show(std::string_view line);
    // Sets the library's lines apart from now on; `dimmed` at a terminal, prefixed otherwise.
    static void setLibraryApart(bool dimmed);
    // Drops the library's console lines from now on.
    static void silenceLibrary();
    // A library line as printed: each of its lines dimmed, or behind the prefix.
    static std::string setApart(std::string_view line, bool dimmed);
};

}  // namespace demo
