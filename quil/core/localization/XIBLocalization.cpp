/*
 * Registers runtime setters through which layout files set localisation keys on views, and
 * implements what each setter does. A registered setter casts the view to its class and reads the
 * attribute as optional text through ControlAttributes::text. It then hands that text to the
 * matching static setter, which localises it through localized() and writes the result to the
 * view.
 */
#include "quil/core/localization/XIBLocalization.h"

#include "platform/runtime/Runtime.h"
#include "platform/uikit/ControlAttributes.h"
#include "platform/uikit/UIBarItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UIKitRuntime.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UITextField.h"
#include "quil/core/PlatformNames.h"
#include "quil/core/localization/Localized.h"

#include <algorithm>
#include <vector>

namespace quil {

namespace {

std::optional<std::string> localizedKey(const std::optional<std::string>& key) {
    // A missing key stays missing instead of being looked up, so the caller clears its text.
    if (!key) return std::nullopt;
    return localized(*key);
}

// Every piece between commas, empty ones included: "a,,b" has three, "" has one.
std::vector<std::string> splitOnCommas(const std::string& text) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    // For "a,,b", the commas at 1 and 2 give "a" and then "", and the push after the loop adds
    // "b".
    for (auto comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        pieces.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// A runtime setter for `key` on views of class `View`.
template <class View>
void addSetter(Runtime& runtime, const char* cls, const char* key,
               void (*apply)(View&, const std::optional<std::string>&)) {
    // The key is copied into a string so that the lambda owns it beyond this call.
    const std::string keyName = key;
    runtime.addMethod(cls, UIKitRuntime::setterSelector(keyName),
                      UIKitRuntime::SetterMethod([apply, keyName](UIView* view, const LayoutValue& value) {
                          // A view that is not a View is ignored.
                          auto* target = dynamic_cast<View*>(view);
                          if (target == nullptr) return;
                          apply(*target, ControlAttributes::text(*view, keyName, value));
                      }),
                      "v@:@");
}

}  // namespace

void XIBLocalization::registerRuntimeSetters() {
    UIKitRuntime::registerClasses();
    Runtime& runtime = Runtime::shared();
    addSetter<UILabel>(runtime, "UILabel", locKey, &XIBLocalization::setXibLocKey);
    addSetter<UIButton>(runtime, "UIButton", locKey, &XIBLocalization::setXibLocKey);
    addSetter<UIImageView>(runtime, "UIImageView", locKey, &XIBLocalization::setXibLocKey);
    addSetter<UISegmentedControl>(runtime, "UISegmentedControl", locKeys, &XIBLocalization::setXibLocKeys);
    addSetter<UITextField>(runtime, "UITextField", placeholderLocKey, &XIBLocalization::setXibPlaceholderLocKey);
}

void XIBLocalization::setXibLocKey(UILabel& label, const std::optional<std::string>& key) {
    label.setText(localizedKey(key));
}

void XIBLocalization::setXibLocKey(UIButton& button, const std::optional<std::string>& key) {
    button.setTitle(localizedKey(key), UIControlState::normal);
}

void XIBLocalization::setXibLocKey(UIImageView& imageView, const std::optional<std::string>& key) {
    // Unlike the text setters, this one localises the empty key when the key is missing, and then
    // takes whatever image UIImage::named returns for that text.
    imageView.setImage(UIImage::named(localized(key.value_or(""))));
}

void XIBLocalization::setXibLocKey(UINavigationItem& item, const std::optional<std::string>& key) {
    item.setTitle(localizedKey(key));
}

void XIBLocalization::setXibLocKey(UIBarItem& item, const std::optional<std::string>& key) {
    item.setTitle(localizedKey(key));
}

void XIBLocalization::setXibLocKeys(UISegmentedControl& control, const std::optional<std::string>& keys) {
    if (!keys) return;
    const auto pieces = splitOnCommas(*keys);
    // Extra pieces are dropped, and extra segments keep their titles: "a,b" on three segments
    // retitles only segments 0 and 1.
    const auto count = std::min<std::size_t>(pieces.size(), static_cast<std::size_t>(control.numberOfSegments()));
    for (std::size_t index = 0; index < count; ++index) {
        // Each piece is looked up as it is, so " b" with its blank is a different key from "b".
        control.setTitle(localized(pieces[index]), static_cast<int>(index));
    }
}

void XIBLocalization::setXibPlaceholderLocKey(UITextField& field, const std::optional<std::string>& key) {
    field.setPlaceholder(localizedKey(key));
}

}  // namespace quil
