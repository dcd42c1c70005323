/*
 * Swaps two method implementations on a runtime class through the shared runtime. When the class
 * only inherits the original method, it first gets its own copy of the replacement.
 */
#include "quil/core/localization/MethodSwizzling.h"

#include "platform/foundation/Console.h"
#include "platform/runtime/Runtime.h"
#include "quil/core/PlatformNames.h"

namespace quil {

void MethodSwizzleGivenClassName(const std::string& cls, const std::string& originalSelector,
                                 const std::string& overrideSelector) {
    Runtime& runtime = Runtime::shared();
    Runtime::Method* original = runtime.instanceMethod(cls, originalSelector);
    Runtime::Method* replacement = runtime.instanceMethod(cls, overrideSelector);
    if (original == nullptr || replacement == nullptr) {
        // Only one missing selector is named in the log; when both are missing, the original's is
        // reported.
        print("MethodSwizzle: class", cls, "lacks", original == nullptr ? originalSelector : overrideSelector);
        return;
    }
    // When the add succeeds, only this class gets the replacement, and the superclass that
    // supplied the original keeps its own behaviour.
    if (runtime.addMethod(cls, originalSelector, replacement->implementation, replacement->typeEncoding)) {
        runtime.replaceMethod(cls, overrideSelector, original->implementation, original->typeEncoding);
    } else {
        Runtime::exchangeImplementations(original, replacement);
    }
}

void disableMethodSwizzling() {}

}  // namespace quil
