/*
 * Holds one value of a layout file as a tagged variant. The implicit constructors pick the
 * alternative from the C++ type, and the as-accessors read it back. A default-constructed value
 * holds std::monostate, which isNull reports.
 */
#pragma once

#include "platform/uikit/Geometry.h"
#include "platform/uikit/UIColor.h"

#include <optional>
#include <string>
#include <variant>

namespace quil_platform {

// A value that a layout file assigns to a view by key (`setValueForKey`). Null clears.
class LayoutValue {
public:
    using Storage = std::variant<std::monostate, bool, double, std::string, UIColor, CGPoint, CGSize, CGRect>;

    LayoutValue() = default;
    LayoutValue(bool v) : storage_(v) {}
    // Ints are stored as doubles, so asInt and asNumber read the same alternative whichever
    // constructor made the value; there is no integer alternative.
    LayoutValue(int v) : storage_(static_cast<double>(v)) {}
    LayoutValue(double v) : storage_(v) {}
    // Without this overload a string literal would convert to bool, a standard conversion that
    // beats the user-defined one to std::string, so "center" would become true.
    LayoutValue(const char* v) : storage_(std::string(v)) {}
    LayoutValue(std::string v) : storage_(std::move(v)) {}
    LayoutValue(UIColor v) : storage_(v) {}
    LayoutValue(CGPoint v) : storage_(v) {}
    LayoutValue(CGSize v) : storage_(v) {}
    LayoutValue(CGRect v) : storage_(v) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(storage_); }
    std::optional<bool> asBool() const;
    std::optional<double> asNumber() const;
    std::optional<int> asInt() const;
    std::optional<std::string> asString() const;
    std::optional<UIColor> asColor() const;
    std::optional<CGPoint> asPoint() const;
    std::optional<CGSize> asSize() const;
    std::optional<CGRect> asRect() const;
    const Storage& storage() const { return storage_; }

private:
    // Starts as std::monostate, the null value.
    Storage storage_;
};

}  // namespace quil_platform
