#pragma once

#include <string>

namespace quil {

// Makes `originalSelector` of class `cls` run the implementation of `overrideSelector` and the
// other way round: when `cls` only inherits the original method it gets its own copy of the
// replacement and the replacement selector takes the original implementation; otherwise the two
// implementations are exchanged. A second run swaps them back. A class or a method the runtime
// does not know leaves everything unchanged (and is logged).
void MethodSwizzleGivenClassName(const std::string& cls, const std::string& originalSelector,
                                 const std::string& overrideSelector);

// Kept for hosts that call it; it has no effect.
void disableMethodSwizzling();

}  // namespace quil
