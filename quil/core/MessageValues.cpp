/*
 * Defines the error-model messages as Lazy values, each wrapping a localization key so that the
 * lookup waits until the first read.
 */
#include "quil/core/MessageValues.h"

#include "quil/core/localization/Localized.h"

namespace quil {

namespace {
// Captures the key pointer rather than a copy. Every caller here passes a string literal, which
// lives for the whole program, so the deferred lookup still finds its key.
Lazy<std::string> localizedOnFirstUse(const char* key) {
    return Lazy<std::string>([key] { return localized(key); });
}
}  // namespace

const Lazy<std::string> ServerError = localizedOnFirstUse("We.are.sorry.something.went.wrong");
const Lazy<std::string> NetworkError = localizedOnFirstUse("Please.check.your.internet.connection.and.try.again");
const Lazy<std::string> AlertServerErrorTitle = localizedOnFirstUse("Try.again");
const Lazy<std::string> AlertNetworkErrorTitle = localizedOnFirstUse("No.Internet.Connection");
const Lazy<std::string> AlertDataMessignTitle = localizedOnFirstUse("Data.Missing");
const Lazy<std::string> AlertServerResponseTitle = localizedOnFirstUse("Alert.Alert.Title");
const Lazy<std::string> AlertExpireTitle = localizedOnFirstUse("Your.session.was.expired");

}  // namespace quil
