/*
 * Turns a layout value into a number or a size. Null yields the caller's default and a value of
 * the matching kind yields itself. Any other kind is passed to `ControlAttributes::invalid`.
 */
#include "quil/ui/DesignableValues.h"

#include "platform/uikit/ControlAttributes.h"

namespace quil {

double DesignableValues::number(const UIView& view, const std::string& key, const LayoutValue& value,
                                double whenNull) {
    if (value.isNull()) return whenNull;
    if (auto number = value.asNumber()) return *number;
    ControlAttributes::invalid(view, key, value);
}

CGSize DesignableValues::size(const UIView& view, const std::string& key, const LayoutValue& value,
                              CGSize whenNull) {
    if (value.isNull()) return whenNull;
    if (auto size = value.asSize()) return *size;
    ControlAttributes::invalid(view, key, value);
}

}  // namespace quil
