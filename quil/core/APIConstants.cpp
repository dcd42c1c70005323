/*
 * Keeps the process-wide base URL and app version in function-local statics, created on first read
 * from the header's defaults. It also maps each header field to its wire name through one table
 * that is read in both directions. The base URL is stored together with its parse, and set()
 * updates both at once, so parsedBaseURL() and baseURL() describe the same text.
 */
#include "quil/core/APIConstants.h"

#include <array>
#include <utility>

namespace quil {

namespace {

// The text as the host set it, and its parse, kept together so each request does not parse again.
struct BaseURL {
    std::string text;
    std::optional<URL> parsed;

    // The parse must run before the move, because `value` may be left empty once it has been moved
    // into `text`.
    void set(std::string value) {
        parsed = URL::parse(value);
        text = std::move(value);
    }
};

BaseURL& baseURLStorage() {
    static BaseURL value = [] {
        BaseURL initial;
        initial.set(APIConstants::defaultBaseURL);
        return initial;
    }();
    return value;
}

std::string& appVersionStorage() {
    static std::string value = APIConstants::defaultAppVersion;
    return value;
}

using Field = APIConstants::HttpHeaderField;
// There is one row per HttpHeaderField, and fromRaw and rawValue both scan it linearly. A field
// added to the enum without a row gets no name from rawValue and is never returned by fromRaw.
constexpr std::array<std::pair<Field, const char*>, 6> headerNames{{
    {Field::AcceptLanguage, "Accept-Language"},
    {Field::authorization, "Authorization"},
    {Field::userGuestID, "GuestId"},
    {Field::AppVersion, "AppVersion"},
    {Field::SDKSecret, "SDK-Secret"},
    {Field::UserAgent, "User-Agent"},
}};

}  // namespace

const std::string& APIConstants::baseURL() { return baseURLStorage().text; }
const std::optional<URL>& APIConstants::parsedBaseURL() { return baseURLStorage().parsed; }
void APIConstants::setBaseURL(std::string baseURL) { baseURLStorage().set(std::move(baseURL)); }
const std::string& APIConstants::appVersion() { return appVersionStorage(); }
void APIConstants::setAppVersion(std::string appVersion) { appVersionStorage() = std::move(appVersion); }

template <>
std::optional<Field> fromRaw<Field>(std::string_view raw) {
    for (const auto& [field, name] : headerNames) {
        if (raw == name) return field;
    }
    return std::nullopt;
}

std::string rawValue(Field field) {
    for (const auto& [candidate, name] : headerNames) {
        if (candidate == field) return name;
    }
    return "";
}

}  // namespace quil
