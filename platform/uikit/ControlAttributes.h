#pragma once

#include "platform/uikit/LayoutValue.h"
#include "platform/uikit/UIColor.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil_platform {

class UIFont;
class UIView;

// Reads the values that layout files give the controls' designable attributes. Null clears an
// optional attribute (or restores the default). A value of the wrong kind is a fault of the
// layout file: the program stops with a message naming class, key and value.
//
// Value forms: colours are colour values or "#RRGGBB" / "#RRGGBBAA" texts; fonts are
// "<font name> <point size>" ("Cairo-Bold 14", "system 17", "boldSystem 15"; a font the host
// does not install gives the system font of that size); enumerations are their case names.
class ControlAttributes {
public:
    static std::optional<UIColor> color(const UIView& view, const std::string& key, const LayoutValue& value);
    static std::shared_ptr<UIFont> font(const UIView& view, const std::string& key, const LayoutValue& value);
    static std::optional<std::string> text(const UIView& view, const std::string& key, const LayoutValue& value);
    static bool flag(const UIView& view, const std::string& key, const LayoutValue& value, bool whenNull);
    static int integer(const UIView& view, const std::string& key, const LayoutValue& value, int whenNull);

    // A case name read through `named`; null gives `whenNull`.
    template <class E>
    static E enumeration(const UIView& view, const std::string& key, const LayoutValue& value,
                         std::optional<E> (*named)(const std::string&), E whenNull) {
        if (value.isNull()) return whenNull;
        if (auto name = value.asString())
            if (auto parsed = named(*name)) return *parsed;
        invalid(view, key, value);
    }

    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<UIColor> colorFromHex(const std::string& text);
    // "<name> <size>" split at the last blank.
    static std::shared_ptr<UIFont> fontFromDescription(const std::string& description);
    // Splits on every ",", keeping blanks and empty pieces; an empty text gives no piece.
    static std::vector<std::string> commaSeparated(const std::string& text);

    [[noreturn]] static void invalid(const UIView& view, const std::string& key, const LayoutValue& value);
};

}  // namespace quil_platform
