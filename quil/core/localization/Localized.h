#pragma once

#include <string>

namespace quil {

// The text of `key` in the host's main bundle, default table, for the current interface language
// (once `L102Localizer::DoTheMagic()` ran; before, the platform's own language choice). A missing
// key gives the key itself.
std::string localized(const std::string& key);

}  // namespace quil
