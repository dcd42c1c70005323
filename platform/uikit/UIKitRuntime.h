#pragma once

#include "platform/uikit/LayoutValue.h"

#include <functional>
#include <string>

namespace quil_platform {

class UIView;

// The platform classes as the object runtime knows them. Registration is lazy: every use asks for
// it, and it runs once per runtime generation, so a runtime restored from an earlier snapshot gets
// the classes back at its next use.
//
// Classes (superclass): UIView, UIControl (UIView), UILabel (UIView), UIImageView (UIView),
// UITextView (UIView), UIButton (UIControl), UITextField (UIControl), UISegmentedControl
// (UIControl), UIApplication. Original methods: "layoutSubviews" of UILabel, UIButton and
// UITextField (each class's `LayoutSubviewsMethod`) and "userInterfaceLayoutDirection" of
// UIApplication.
//
// Designable attributes the controls do not know themselves are looked up as runtime setters:
// key "xibLocKey" -> selector "setXibLocKey:", implementation type `SetterMethod`, receiver first.
// Code that adds or exchanges methods of these classes calls `registerClasses()` first.
class UIKitRuntime {
public:
    using SetterMethod = std::function<void(UIView*, const LayoutValue&)>;

    static void registerClasses();
    static std::string setterSelector(const std::string& key);
    // Runs the runtime setter for `key` on the view's class (its className() when the runtime
    // knows it, else `platformClass`); false when there is none.
    static bool setValueForKey(UIView& view, const std::string& platformClass, const std::string& key,
                               const LayoutValue& value);
};

}  // namespace quil_platform
