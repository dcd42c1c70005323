#pragma once

#include <optional>
#include <string>

#include "quil/core/PlatformNames.h"

namespace quil_platform {
class UIBarItem;
class UIButton;
class UIImageView;
class UILabel;
class UINavigationItem;
class UISegmentedControl;
class UITextField;
}  // namespace quil_platform

namespace quil {

// The keys by which layout files localise their views: "xibLocKey" (labels, buttons, image
// views), "xibLocKeys" (segmented controls) and "xibPlaceholderLocKey" (text fields). They store
// nothing: each setter shows the localised text of the key at once and every getter gives nothing.
// A missing key (nullopt, or null in a layout file) clears the text, title, placeholder or image,
// and leaves a segmented control as it is.
class XIBLocalization {
public:
    static constexpr const char* locKey = "xibLocKey";
    static constexpr const char* locKeys = "xibLocKeys";
    static constexpr const char* placeholderLocKey = "xibPlaceholderLocKey";

    // Makes the keys settable from layout files (runtime setters on UILabel, UIButton,
    // UIImageView, UISegmentedControl and UITextField). Idempotent; runs when the library starts.
    static void registerRuntimeSetters();

    // `text` = localised key.
    static void setXibLocKey(UILabel& label, const std::optional<std::string>& key);
    // Title for the normal state = localised key.
    static void setXibLocKey(UIButton& button, const std::optional<std::string>& key);
    // The main bundle's image named by the localised key; none when it is missing.
    static void setXibLocKey(UIImageView& imageView, const std::optional<std::string>& key);
    static void setXibLocKey(UINavigationItem& item, const std::optional<std::string>& key);
    static void setXibLocKey(UIBarItem& item, const std::optional<std::string>& key);
    // Keys separated by "," (blanks kept): segment i is titled with the localised key i; keys
    // beyond the last segment are ignored.
    static void setXibLocKeys(UISegmentedControl& control, const std::optional<std::string>& keys);
    // `placeholder` = localised key.
    static void setXibPlaceholderLocKey(UITextField& field, const std::optional<std::string>& key);

    // Always nothing: the keys are not kept.
    template <class View>
    static std::optional<std::string> xibLocKey(const View&) { return std::nullopt; }
    static std::optional<std::string> xibLocKeys(const UISegmentedControl&) { return std::nullopt; }
    static std::optional<std::string> xibPlaceholderLocKey(const UITextField&) { return std::nullopt; }
};

}  // namespace quil
