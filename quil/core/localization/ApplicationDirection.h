#pragma once

namespace quil {

// The shared application's layout direction: the system's until `L102Localizer::DoTheMagic()`
// ran, then the stored language's.
bool applicationIsRTL();
bool applicationIsLTR();

}  // namespace quil
