/*
 * Registers the platform classes and their original methods with the shared object runtime, and
 * routes layout keys the views do not know to runtime setters. `registerClasses` runs its body at
 * most once per runtime generation per completed pass. `setValueForKey` registers first, then
 * picks the class, builds the selector and sends it with the view as receiver.
 */
#include "platform/uikit/UIKitRuntime.h"

#include "platform/runtime/Runtime.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"

#include <atomic>
#include <cctype>
#include <cstdint>

namespace quil_platform {

namespace {
// This stores the view's `platformLayoutSubviews` as the "layoutSubviews" implementation for
// `cls`, wrapped in the class's own method type; `UILabel::layoutSubviews` sends through that same
// type.
template <class View>
void installLayoutSubviews(Runtime& runtime, const std::string& cls) {
    runtime.define(cls, "layoutSubviews",
                   typename View::LayoutSubviewsMethod([](View* view) { view->platformLayoutSubviews(); }));
}
}  // namespace

void UIKitRuntime::registerClasses() {
    // Every label, button and right-to-left check calls this: once per runtime generation is enough.
    static std::atomic<std::uint64_t> registeredIn{0};
    Runtime& runtime = Runtime::shared();
    const std::uint64_t generation = runtime.generation();
    // The acquire load pairs with the release store at the end, so a caller that returns early
    // sees the classes registered by the thread that stored the generation.
    if (registeredIn.load(std::memory_order_acquire) == generation) return;
    // Each superclass is ensured before any class that names it.
    runtime.ensureClass("UIView", "", nullptr);
    runtime.ensureClass("UIControl", "UIView", nullptr);
    runtime.ensureClass("UIImageView", "UIView", nullptr);
    runtime.ensureClass("UITextView", "UIView", nullptr);
    runtime.ensureClass("UISegmentedControl", "UIControl", nullptr);
    runtime.ensureClass("UILabel", "UIView", [](Runtime& r) { installLayoutSubviews<UILabel>(r, "UILabel"); });
    runtime.ensureClass("UIButton", "UIControl", [](Runtime& r) { installLayoutSubviews<UIButton>(r, "UIButton"); });
    runtime.ensureClass("UITextField", "UIControl",
                        [](Runtime& r) { installLayoutSubviews<UITextField>(r, "UITextField"); });
    runtime.ensureClass(UIApplication::runtimeClassName, "", [](Runtime& r) {
        r.define(UIApplication::runtimeClassName, UIApplication::layoutDirectionSelector,
                 UIApplication::LayoutDirectionMethod(
                     [](UIApplication* application) { return application->systemLayoutDirection(); }));
    });
    // The generation is stored only after every class is ensured, so an interrupted pass is redone
    // on the next call.
    registeredIn.store(generation, std::memory_order_release);
}

std::string UIKitRuntime::setterSelector(const std::string& key) {
    // An empty key gives "set:", which avoids indexing past the "set" prefix.
    if (key.empty()) return "set:";
    std::string selector = "set" + key + ":";
    // "xibLocKey" becomes "setxibLocKey:", and uppercasing index 3 gives "setXibLocKey:". The cast
    // to unsigned char keeps `toupper` defined for negative chars.
    selector[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(selector[3])));
    return selector;
}

bool UIKitRuntime::setValueForKey(UIView& view, const std::string& platformClass, const std::string& key,
                                  const LayoutValue& value) {
    registerClasses();
    Runtime& runtime = Runtime::shared();
    const std::string viewClass = view.className();
    // A subclass registered under its own `className` uses its own methods; otherwise the platform
    // class's methods apply.
    const std::string& cls = runtime.isClassRegistered(viewClass) ? viewClass : platformClass;
    const std::string selector = setterSelector(key);
    // Returning false lets the caller treat the key as unknown.
    if (!runtime.respondsToSelector(cls, selector)) return false;
    runtime.send<void, UIView*, const LayoutValue&>(cls, selector, &view, value);
    return true;
}

}  // namespace quil_platform
