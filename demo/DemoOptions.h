#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quil_platform {
class URL;
}  // namespace quil_platform

namespace demo {

using namespace quil_platform;

// The command line of quil-demo. `parse` reads the arguments (without the program name); a bad
// argument gives nothing and an explanation in `error` (the demo exits with code 2).
class DemoOptions {
public:
    static std::optional<DemoOptions> parse(const std::vector<std::string>& arguments, std::string& error);
    static std::string usage();

    // An SDK or asset server the demo may talk to: https to any host, http only to loopback
    // (127.0.0.0/8, ::1, localhost). Nothing when allowed, else the reason.
    static std::optional<std::string> refusalOf(const std::string& serverURL);
    static bool isLoopbackHost(const std::string& host);
    // The server's scheme, host and port with the sandbox's asset path "/assets/".
    static std::string assetBaseURLFor(const URL& server);
    // Where the demo keeps its user defaults unless told otherwise: $XDG_STATE_HOME/quil-demo,
    // else ~/.local/state/quil-demo, else a folder in the temporary directory.
    static std::filesystem::path defaultStateDirectory();
    // A number of seconds between 0 and 3600 ("2", "0.5").
    static std::optional<std::chrono::milliseconds> parseSeconds(const std::string& text);
    // A language code as the host would store it ("en", "ar", "ar-EG").
    static bool isLanguageCode(const std::string& code);
    // A language the demo's main bundle has strings for, or a regional form of one ("ar-EG").
    static bool isSupportedLanguage(const std::string& code);
    // Those languages, as an error names them: "en, ar".
    static const char* supportedLanguages();

    bool showHelp = false;
    // Hide the library's console lines (requests, replies); the screens still print.
    bool quiet = false;
    // The SDK base URL; without it the demo starts its own sandbox.
    std::optional<std::string> serverURL;
    // The asset base URL; by default the sandbox's, or the server's host with "/assets/".
    std::optional<std::string> assetsURL;
    std::string language = "en";
    std::chrono::milliseconds wait{10000};
    std::optional<std::filesystem::path> scriptFile;
    std::filesystem::path resourcesDirectory;
    std::filesystem::path stateDirectory;
};

}  // namespace demo
