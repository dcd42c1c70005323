#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/core/enums/RawValue.h"

#include "platform/net/URL.h"

#include <optional>
#include <string>
#include <string_view>

namespace quil {

// The settings every request carries; the host sets them before the first request.
class APIConstants {
public:
    // Header field names.
    enum class HttpHeaderField { AcceptLanguage, authorization, userGuestID, AppVersion, SDKSecret, UserAgent };

    // The SDK base URL (path "/sdk/api/v1"); every endpoint path is appended to it.
    static const std::string& baseURL();
    // No value when baseURL() is not an absolute URL.
    static const std::optional<URL>& parsedBaseURL();
    static void setBaseURL(std::string baseURL);
    // Sent as the "AppVersion" header; "v3" unless set.
    static const std::string& appVersion();
    static void setAppVersion(std::string appVersion);

    static constexpr const char* defaultBaseURL = "https://sdk.quil.example/sdk/api/v1";
    static constexpr const char* defaultAppVersion = "v3";
};

template <>
std::optional<APIConstants::HttpHeaderField> fromRaw<APIConstants::HttpHeaderField>(std::string_view raw);
std::string rawValue(APIConstants::HttpHeaderField field);

}  // namespace quil
