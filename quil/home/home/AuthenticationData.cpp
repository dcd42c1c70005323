/*
 * Decodes the authentication payload through a field table of its five JSON keys, and renders it
 * as a log line that leaves out the client identifier and secret.
 */
#include "quil/home/home/AuthenticationData.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<AuthenticationData>& AuthenticationData::fields() {
    static const auto table = FieldTable<AuthenticationData>()
        .field("clientId", &AuthenticationData::clientId)
        .field("clientSecret", &AuthenticationData::clientSecret)
        .field("clientName", &AuthenticationData::clientName)
        .field("modules", &AuthenticationData::modules)
        .field("guestUser", &AuthenticationData::guestUser);
    return table;
}

namespace {

// No list prints "nil" and an empty list prints "[]"; otherwise each module's toString name
// appears between brackets, and two modules give "[" + first + ", " + second + "]".
std::string describe(const std::optional<std::vector<QUILModulesEnum>>& modules) {
    if (!modules) return "nil";
    std::string text = "[";
    // Empty before the first element, so no separator comes ahead of the list.
    const char* separator = "";
    for (QUILModulesEnum module : *modules) {
        text += separator + toString(module);
        separator = ", ";
    }
    return text + "]";
}

}  // namespace

// Each absent field prints as nil, and a present guest user prints its own description.
std::string AuthenticationData::debugDescription() const {
    // The client identifier and secret are credentials: the dump names neither.
    return "AuthenticationData(clientName: " + clientName.value_or("nil") +
           ", modules: " + describe(modules) +
           ", guestUser: " + (guestUser ? guestUser->debugDescription() : std::string("nil")) + ")";
}

}  // namespace quil
