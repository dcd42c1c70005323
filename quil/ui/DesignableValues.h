#pragma once

#include "platform/uikit/Geometry.h"
#include "platform/uikit/LayoutValue.h"
#include "quil/core/PlatformNames.h"

#include <string>

namespace quil {

// Reads the numbers and sizes that layout files give the toolkit's designable attributes. Null
// gives `whenNull`; a value of another kind is a fault of the layout file and stops the program
// with a message naming class, key and value.
class DesignableValues {
public:
    static double number(const UIView& view, const std::string& key, const LayoutValue& value, double whenNull);
    static CGSize size(const UIView& view, const std::string& key, const LayoutValue& value, CGSize whenNull);
};

}  // namespace quil
