/*
 * The accessors read the variant held by a DefaultsValue without converting between kinds, except
 * number, which widens a whole number to a double. stringArray copies out an array only when every
 * element is a text.
 */
#include "platform/foundation/DefaultsValue.h"

namespace quil_platform {

// Each string becomes a text element through the std::string constructor.
DefaultsValue::DefaultsValue(const std::vector<std::string>& texts)
    : value_(Array(texts.begin(), texts.end())) {}

std::optional<std::int64_t> DefaultsValue::integer() const {
    if (const auto* number = std::get_if<std::int64_t>(&value_)) return *number;
    return std::nullopt;
}

std::optional<double> DefaultsValue::number() const {
    if (const auto* number = std::get_if<double>(&value_)) return *number;
    if (const auto* number = std::get_if<std::int64_t>(&value_)) {
        // Whole numbers beyond 2^53 lose precision in the conversion.
        return static_cast<double>(*number);
    }
    return std::nullopt;
}

std::optional<bool> DefaultsValue::boolean() const {
    if (const auto* flag = std::get_if<bool>(&value_)) return *flag;
    return std::nullopt;
}

std::optional<std::vector<std::string>> DefaultsValue::stringArray() const {
    const Array* values = array();
    if (values == nullptr) return std::nullopt;
    std::vector<std::string> texts;
    for (const DefaultsValue& value : *values) {
        const std::string* text = value.string();
        // A single non-text element, as in ["a", 1], gives nothing rather than a partial list; an
        // empty array gives an empty list.
        if (text == nullptr) return std::nullopt;
        texts.push_back(*text);
    }
    return texts;
}

}  // namespace quil_platform
