#pragma once

#include "platform/foundation/Lazy.h"
#include "quil/core/PlatformNames.h"

#include <string>

namespace quil {

// Messages of the error model, each looked up once, on first use, in the interface language of
// that moment; later language changes do not alter them. Read with `*ServerError`.
extern const Lazy<std::string> ServerError;
extern const Lazy<std::string> NetworkError;
inline const std::string requestCancelled = "";
extern const Lazy<std::string> AlertServerErrorTitle;
extern const Lazy<std::string> AlertNetworkErrorTitle;
extern const Lazy<std::string> AlertDataMessignTitle;
extern const Lazy<std::string> AlertServerResponseTitle;
extern const Lazy<std::string> AlertExpireTitle;

// Inner padding of the styled text fields (a CGFloat on the platform).
inline constexpr double paddingTxt = 15;

}  // namespace quil
