/*
 * Maps the guest account's three JSON keys for decoding and prints them as one log line.
 */
#include "quil/home/home/GuestUser.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<GuestUser>& GuestUser::fields() {
    static const auto table = FieldTable<GuestUser>()
        .field("id", &GuestUser::id)
        .field("createdAt", &GuestUser::createdAt)
        .field("registeredThrough", &GuestUser::registeredThrough);
    return table;
}

std::string GuestUser::debugDescription() const {
    // Each absent value prints as nil, so a missing field reads differently from an empty string.
    return "GuestUser(id: " + id.value_or("nil") + ", createdAt: " + createdAt.value_or("nil") +
           ", registeredThrough: " + registeredThrough.value_or("nil") + ")";
}

}  // namespace quil
