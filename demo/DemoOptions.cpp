/*
 * Turns the demo's command-line arguments into a DemoOptions and supplies the checks and defaults
 * its fields rely on. parse starts from the default resources and state folders, then walks the
 * arguments in order: two flags only set booleans, and every other known option looks up a setter
 * in a fixed table, consumes the following argument and may refuse it with an explanation. The
 * setters reuse the public checks defined here (refusalOf for both URLs, the two language checks,
 * parseSeconds), so the same rules hold wherever else those are called. usage returns the help
 * text unchanged.
 */
#include "demo/DemoOptions.h"

#include "platform/net/Reachability.h"

#include "platform/foundation/TextUtilities.h"
#include "platform/net/URL.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#ifndef QUIL_DEMO_RESOURCES_DIR
// Used only when the build defines no resources folder; being relative, it is resolved against the
// working directory the demo is started from.
#define QUIL_DEMO_RESOURCES_DIR "demo/Resources"
#endif

namespace demo {

using namespace quil_platform;

namespace {

// The upper bound parseSeconds accepts; setWait's error text repeats 3600, so both must change
// together.
constexpr double longestWaitSeconds = 3600;

}  // namespace

// Converts a decimal number of seconds to whole milliseconds, rounding to the nearest. For example
// "0.5" gives 500 ms, "2" gives 2000 ms and "0.0004" rounds to 0 ms.
std::optional<std::chrono::milliseconds> DemoOptions::parseSeconds(const std::string& text) {
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    // Rejects text strtod reports as out of range, text with anything left after the number ("2s",
    // "2 "), NaN and infinity, negatives, and anything above the limit. strtod skips leading
    // blanks, so " 2" still passes, and an exponent form like "1e3" is read as 1000 seconds.
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(seconds) || seconds < 0 ||
        seconds > longestWaitSeconds)
        return std::nullopt;
    return std::chrono::milliseconds(static_cast<long long>(std::llround(seconds * 1000)));
}

namespace {

// An unset variable and one set to an empty value both give an empty string, so callers treat the
// two alike as absent.
std::string nonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

using Setter = std::function<bool(DemoOptions&, const std::string& value, std::string& error)>;

bool setServer(DemoOptions& options, const std::string& value, std::string& error) {
    if (auto refusal = DemoOptions::refusalOf(value)) {
        error = "--server " + value + ": " + *refusal;
        return false;
    }
    options.serverURL = value;
    return true;
}

bool setAssets(DemoOptions& options, const std::string& value, std::string& error) {
    if (auto refusal = DemoOptions::refusalOf(value)) {
        error = "--assets " + value + ": " + *refusal;
        return false;
    }
    options.assetsURL = value.back() == '/' ? value : value + "/";
    return true;
}

bool setLanguage(DemoOptions& options, const std::string& value, std::string& error) {
    if (!DemoOptions::isLanguageCode(value)) {
        error = "--lang " + value + ": not a language code (like en, ar or ar-EG)";
        return false;
    }
    // Checked after the shape test so that text which is not a code at all gets its own message
    // rather than the list of supported languages.
    if (!DemoOptions::isSupportedLanguage(value)) {
        error = "--lang " + value + ": not a supported language code (supported: " +
                DemoOptions::supportedLanguages() + ")";
        return false;
    }
    options.language = value;
    return true;
}

bool setWait(DemoOptions& options, const std::string& value, std::string& error) {
    auto wait = DemoOptions::parseSeconds(value);
    if (!wait) {
        error = "--wait " + value + ": not a number of seconds between 0 and 3600";
        return false;
    }
    options.wait = *wait;
    return true;
}

// Built once on first use. Keys must match a whole argument, so a form like "--server=URL" falls
// through to "unknown argument".
const std::map<std::string, Setter>& valueOptions() {
    static const std::map<std::string, Setter> setters{
        {"--server", setServer},
        {"--assets", setAssets},
        {"--lang", setLanguage},
        {"--wait", setWait},
        {"--script",
         [](DemoOptions& options, const std::string& value, std::string&) {
             options.scriptFile = value;
             return true;
         }},
        {"--resources",
         [](DemoOptions& options, const std::string& value, std::string&) {
             options.resourcesDirectory = value;
             return true;
         }},
        {"--state-dir",
         [](DemoOptions& options, const std::string& value, std::string&) {
             options.stateDirectory = value;
             return true;
         }},
    };
    return setters;
}

}  // namespace

std::optional<DemoOptions> DemoOptions::parse(const std::vector<std::string>& arguments, std::string& error) {
    DemoOptions options;
    options.resourcesDirectory = QUIL_DEMO_RESOURCES_DIR;
    options.stateDirectory = defaultStateDirectory();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Flags take no value and do not stop the walk: "--help" followed by an unknown argument
        // is still an error.
        if (argument == "--help" || argument == "-h") {
            options.showHelp = true;
            continue;
        }
        if (argument == "--quiet") {
            options.quiet = true;
            continue;
        }
        auto setter = valueOptions().find(argument);
        if (setter == valueOptions().end()) {
            error = "unknown argument: " + argument;
            return std::nullopt;
        }
        // A missing or empty next argument is refused here, before any setter runs. A following
        // option is not recognised as such: "--server --quiet" hands "--quiet" to setServer, which
        // refuses it as a URL.
        if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
            error = argument + " needs a value";
            return std::nullopt;
        }
        // The pre-increment consumes the value, so the loop's own increment moves past it. A
        // repeated option runs its setter again and the last value wins.
        if (!setter->second(options, arguments[++i], error)) return std::nullopt;
    }
    return options;
}

std::optional<std::string> DemoOptions::refusalOf(const std::string& serverURL) {
    auto url = URL::parse(serverURL);
    if (!url) return "not an absolute URL (like https://sdk.example.com/sdk/api/v1)";
    const std::string scheme = TextUtilities::asciiLowercased(url->scheme());
    if (scheme == "https") return std::nullopt;
    if (scheme != "http") return "only http:// (loopback) and https:// servers are supported";
    if (!isLoopbackHost(std::string(url->host())))
        return "http:// is accepted only for loopback addresses (127.0.0.0/8, ::1, localhost); use https://";
    return std::nullopt;
}

bool DemoOptions::isLoopbackHost(const std::string& host) { return Reachability::isLoopbackHost(host); }

std::string DemoOptions::assetBaseURLFor(const URL& server) {
    std::string host(server.host());
    // A host containing a colon (an IPv6 address such as ::1) is bracketed so that the port that
    // follows stays separable.
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    std::string text = TextUtilities::asciiLowercased(server.scheme()) + "://" + host;
    if (server.port()) text += ":" + std::to_string(*server.port());
    return text + "/assets/";
}

std::filesystem::path DemoOptions::defaultStateDirectory() {
    if (auto state = nonEmptyEnv("XDG_STATE_HOME"); !state.empty()) return std::filesystem::path(state) / "quil-demo";
    if (auto home = nonEmptyEnv("HOME"); !home.empty())
        return std::filesystem::path(home) / ".local" / "state" / "quil-demo";
    // The temporary-directory error is ignored; the standard library then returns an empty path,
    // so the result becomes the relative folder "quil-demo-<uid>". The user id keeps users sharing
    // one temporary directory apart.
    std::error_code ignored;
    return std::filesystem::temp_directory_path(ignored) / ("quil-demo-" + std::to_string(getuid()));
}

bool DemoOptions::isLanguageCode(const std::string& code) {
    // Accepts 2 to 16 characters: two letters first, then letters, digits, '-' or '_'. For example
    // "ar-EG" and "en" pass, while "e" and "1a" fail.
    if (code.size() < 2 || code.size() > 16) return false;
    if (!std::isalpha(static_cast<unsigned char>(code[0])) || !std::isalpha(static_cast<unsigned char>(code[1])))
        return false;
    return std::all_of(code.begin(), code.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

bool DemoOptions::isSupportedLanguage(const std::string& code) {
    if (!isLanguageCode(code)) return false;
    // A longer code must separate its region after exactly two letters. For example "arb" is
    // refused, and "EN_us" is lowercased to "en" and accepted.
    if (code.size() > 2 && code[2] != '-' && code[2] != '_') return false;
    const std::string language = TextUtilities::asciiLowercased(code.substr(0, 2));
    return language == "en" || language == "ar";
}

const char* DemoOptions::supportedLanguages() { return "en, ar"; }

std::string DemoOptions::usage() {
    return R"(usage: quil-demo [options]

Opens the library's entry screen (HomeVC) in a navigation controller and lets you move through the
screens from the terminal. After every command the screen is printed as text, numbered in reading
order (right to left in Arabic); a shown drop-down's or suggestion list's entries follow it as a
block, and a shown toast comes last as "[toast] text"; a command after which the screen is the
same prints the line (nothing changed) instead. The library's own console
lines are dimmed at a terminal and start with "log| " otherwise; a request that fails also prints
"quil-demo: request failed: ..." (with --quiet too). Commands piped in are echoed as "> cmd".

options:
  --server URL     SDK base URL (https://..., or http:// on loopback only, e.g.
                   http://127.0.0.1:8080/sdk/api/v1); no in-process sandbox is started
  --assets URL     asset base URL for images, same rule as --server (default: the sandbox's, or
                   the server's scheme, host and port + /assets/)
  --lang CODE      interface language at start, stored like a host does: en or ar (default: en)
  --wait SECONDS   longest wait for requests and images after each command (default: 10)
  --script FILE    play the commands of FILE ('#' starts a comment), echoing each as "> cmd";
                   exits with 1 at the first step that fails
  --resources DIR  the host's main bundle (default: the demo's Resources folder)
  --state-dir DIR  where the user defaults (the language) are kept
                   (default: $XDG_STATE_HOME/quil-demo, else ~/.local/state/quil-demo)
  --quiet          hide the library's console lines (requests, replies, errors); screens still print
  --help           this text

commands:
  tap N|TEXT       tap the element numbered N on the printed screen, or the row, item (a card in
                   a row's strip too), button or field showing TEXT (a field: its placeholder or
                   text; it takes the focus or opens its drop-down), or an entry of a shown
                   drop-down or of the suggestions typing shows, which picks it; a whole text
                   (or " | " part) wins; a TEXT that several elements show (whole or in part)
                   is an error that lists them by number. A TEXT of digits only is a number: tap
                   such a text by its element's number; choose a tab with segment N
  tap @NAME[:K]    tap (a text field: focus) the K-th (default: first) view bound to the outlet NAME
                   or whose touch action is NAME (e.g. tap @nextBtnPressed, tap @cityBtnPressed:2):
                   the screen's own views first, then those in the visible cells
  type TEXT        type into the focused text field (else the first one), at the end of its
                   text; a keystroke the field refuses is named: (the field refused "0")
  clear            empty that field, one backspace at a time (correct a field: clear, then type)
  return           press Return in the focused (else the first) text field
  segment N        choose segment N (1 is the first) of the first segmented control
  pull             pull the first list down (pull to refresh)
  scroll           scroll the main list down by one screen; further pages load as rows show
  scroll up        scroll it up by one screen (scrolling down again shows the last row anew)
  back             the screen's back button, else pop the navigation controller
  lang en|ar       store the interface language and open the entry screen again in it (en and ar
                   are the languages there are)
  open SCREEN      push, as a host does, a screen no screen opens: AllOperationVC, or
                   SearchMedicalProviderVC (the first page of the medical list) or ... empty
  wait SECONDS     run the loop that long
  expect TEXT      fail unless TEXT is on the printed screen or in a line the last command
                   printed before it (an "open" line, a refused keystroke)
  help             this list of commands
  quit             leave

exit codes: 0 done, 1 a script step failed, 2 bad arguments or a refused server)";
}

}  // namespace demo
