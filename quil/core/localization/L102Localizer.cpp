/*
 * Wires in the language redirection. The replacement methods are registered on the runtime classes
 * before any exchange, because MethodSwizzleGivenClassName changes nothing when a selector is
 * missing.
 */
#include "quil/core/localization/L102Localizer.h"

#include "platform/foundation/Bundle.h"
#include "platform/uikit/UIApplication.h"
#include "quil/core/localization/LanguageRedirection.h"
#include "quil/core/localization/MethodSwizzling.h"
#include "quil/core/localization/XIBLocalization.h"

namespace quil {

void L102Localizer::DoTheMagic() {
    LanguageRedirection::registerReplacementMethods();
    XIBLocalization::registerRuntimeSetters();
    // Each call swaps a platform selector with a replacement selector on the same class, so the
    // replacement then reaches the platform code under its own name.
    MethodSwizzleGivenClassName(Bundle::className, Bundle::localizedStringSelector,
                                LanguageRedirection::specialLocalizedStringSelector);
    MethodSwizzleGivenClassName(UIApplication::runtimeClassName, UIApplication::layoutDirectionSelector,
                                LanguageRedirection::layoutDirectionSelector);
    MethodSwizzleGivenClassName("UITextField", "layoutSubviews", LanguageRedirection::layoutSubviewsSelector);
    MethodSwizzleGivenClassName("UILabel", "layoutSubviews", LanguageRedirection::layoutSubviewsSelector);
    MethodSwizzleGivenClassName("UIButton", "layoutSubviews", LanguageRedirection::layoutSubviewsSelector);
}

}  // namespace quil
