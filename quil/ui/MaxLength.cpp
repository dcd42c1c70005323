/*
 * Stores a length limit on each UITextField as an associated object and truncates the field's text
 * on every editing change. setMaxLength creates the LengthLimit target once and reuses it after
 * that. That target's fixWithTextField: action calls fix, which reads the limit back through
 * maxLength. registerMaxLengthWithRuntime exposes the getter and setter to the runtime so that
 * layout values reach setMaxLength.
 */
#include "quil/ui/MaxLength.h"

#include "platform/foundation/TextUtilities.h"
#include "platform/runtime/Runtime.h"
#include "platform/uikit/ControlAttributes.h"
#include "platform/uikit/UIKitRuntime.h"
#include "platform/uikit/ActionTarget.h"
#include "platform/uikit/UITextField.h"
#include "quil/core/PlatformNames.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace quil {

namespace {

// Read back for fields with no LengthLimit, and passed to ControlAttributes::integer as the
// fallback when a layout value gives no integer.
constexpr int unsetLimit = 3;
constexpr const char* fixAction = "fixWithTextField:";

// The field's limit and the target its editing-changed event reaches; attached to the field, so
// both go with it.
class LengthLimit : public ActionTarget {
public:
    explicit LengthLimit(int limit) : limit(limit) {
        declareAction(fixAction, [](const std::shared_ptr<UIView>& sender) {
            if (auto* field = dynamic_cast<UITextField*>(sender.get())) fix(*field);
        });
    }

    int limit;
};

// The address names the associated object.
const char lengthLimitKey = 0;

// The static_pointer_cast relies on setMaxLength being the only code that stores under
// lengthLimitKey, and it always stores a LengthLimit.
std::shared_ptr<LengthLimit> limitOf(const UITextField& field) {
    return std::static_pointer_cast<LengthLimit>(field.associatedObject(&lengthLimitKey));
}

}  // namespace

int maxLength(const UITextField& field) {
    auto limit = limitOf(field);
    return limit ? limit->limit : unsetLimit;
}

void setMaxLength(UITextField& field, int limit) {
    auto target = limitOf(field);
    if (target) {
        target->limit = limit;
    } else {
        target = std::make_shared<LengthLimit>(limit);
        field.setAssociatedObject(&lengthLimitKey, target);
    }
    field.addTarget(target, fixAction, UIControlEvents::editingChanged);
}

void fix(UITextField& textField) {
    // A negative limit is clamped to 0 before the size_t cast, so -5 keeps no characters instead
    // of wrapping to a huge count.
    const auto count = static_cast<std::size_t>(std::max(0, maxLength(textField)));
    textField.setText(TextUtilities::graphemePrefix(textField.text(), count));
}

void registerMaxLengthWithRuntime() {
    UIKitRuntime::registerClasses();
    Runtime& runtime = Runtime::shared();
    const std::string setter = UIKitRuntime::setterSelector("maxLength");
    if (!runtime.respondsToSelector("UITextField", "maxLength"))
        runtime.define("UITextField", "maxLength", std::function<int(UIView*)>([](UIView* view) {
                           return maxLength(dynamic_cast<UITextField&>(*view));
                       }));
    if (!runtime.respondsToSelector("UITextField", setter))
        runtime.define("UITextField", setter, UIKitRuntime::SetterMethod([](UIView* view, const LayoutValue& value) {
                           auto& field = dynamic_cast<UITextField&>(*view);
                           setMaxLength(field, ControlAttributes::integer(field, "maxLength", value, unsetLimit));
                       }));
}

}  // namespace quil
