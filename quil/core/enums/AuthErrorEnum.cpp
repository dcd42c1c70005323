/*
 * Converts AuthErrorEnum between its int raw values and text. fromRaw accepts only the range from
 * SocialError (1) to SocialAccountAlreadyused (9), and since the cases run without gaps every int
 * in that range is a case; any other int gives nothing. toString returns the case name spelled as
 * declared, and a value outside the cases falls through the switch to its number as text.
 */
#include "quil/core/enums/AuthErrorEnum.h"

namespace quil {

template <>
std::optional<AuthErrorEnum> fromRaw<AuthErrorEnum>(int raw) {
    if (raw < rawValue(AuthErrorEnum::SocialError) || raw > rawValue(AuthErrorEnum::SocialAccountAlreadyused)) return std::nullopt;
    return static_cast<AuthErrorEnum>(raw);
}

int rawValue(AuthErrorEnum value) { return static_cast<int>(value); }

std::string toString(AuthErrorEnum value) {
    switch (value) {
        case AuthErrorEnum::SocialError: return "SocialError";
        case AuthErrorEnum::NormalError: return "NormalError";
        case AuthErrorEnum::NotVerfify: return "NotVerfify";
        case AuthErrorEnum::DeletedUser: return "DeletedUser";
        case AuthErrorEnum::DeactivatedUser: return "DeactivatedUser";
        case AuthErrorEnum::Emailalreadyused: return "Emailalreadyused";
        case AuthErrorEnum::UsernameAlreadyUsed: return "UsernameAlreadyUsed";
        case AuthErrorEnum::Phonealreadyused: return "Phonealreadyused";
        case AuthErrorEnum::SocialAccountAlreadyused: return "SocialAccountAlreadyused";
    }
    return std::to_string(rawValue(value));
}

}  // namespace quil
