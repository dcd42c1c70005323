#pragma once

#include "quil/core/enums/RawValue.h"

#include <optional>
#include <string>

namespace quil {

// Authentication error codes of CustomError (no path of the library sets one).
enum class AuthErrorEnum {
    SocialError = 1,
    NormalError = 2,
    NotVerfify = 3,
    DeletedUser = 4,
    DeactivatedUser = 5,
    Emailalreadyused = 6,
    UsernameAlreadyUsed = 7,
    Phonealreadyused = 8,
    SocialAccountAlreadyused = 9,
};

template <>
std::optional<AuthErrorEnum> fromRaw<AuthErrorEnum>(int raw);
int rawValue(AuthErrorEnum value);
std::string toString(AuthErrorEnum value);

}  // namespace quil
