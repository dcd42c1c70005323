#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quil_platform {

// One value of the user defaults: a text, a whole number, a floating-point number, a Boolean, or
// an array of values.
class DefaultsValue {
public:
    using Array = std::vector<DefaultsValue>;

    DefaultsValue(std::string text) : value_(std::move(text)) {}
    DefaultsValue(const char* text) : value_(std::string(text)) {}
    DefaultsValue(bool flag) : value_(flag) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    DefaultsValue(T number) : value_(static_cast<std::int64_t>(number)) {}
    template <std::floating_point T>
    DefaultsValue(T number) : value_(static_cast<double>(number)) {}
    DefaultsValue(Array values) : value_(std::move(values)) {}
    DefaultsValue(const std::vector<std::string>& texts);

    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(value_); }
    bool isDouble() const { return std::holds_alternative<double>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }

    // Each accessor gives nothing when the value is of another kind, except `number`, which reads
    // whole numbers too.
    const std::string* string() const { return std::get_if<std::string>(&value_); }
    std::optional<std::int64_t> integer() const;
    std::optional<double> number() const;
    std::optional<bool> boolean() const;
    const Array* array() const { return std::get_if<Array>(&value_); }
    // An array whose elements are all texts.
    std::optional<std::vector<std::string>> stringArray() const;

    bool operator==(const DefaultsValue& other) const = default;

private:
    std::variant<std::string, std::int64_t, double, bool, Array> value_;
};

}  // namespace quil_platform
