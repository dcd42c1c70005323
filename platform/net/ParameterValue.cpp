/*
 * Stores one parameter value in a variant whose alternative index doubles as its Kind. Lists and
 * dictionaries sit behind shared pointers to const, and scalars are rendered as text for the
 * encodings.
 */
#include "platform/net/ParameterValue.h"

#include <charconv>

namespace quil_platform {

ParameterValue::ParameterValue(bool value) : value_(value) {}
// Separate int, long and long long overloads all widen to int64; without them an int would convert
// equally well to bool and to double, which is ambiguous.
ParameterValue::ParameterValue(int value) : value_(static_cast<std::int64_t>(value)) {}
ParameterValue::ParameterValue(long value) : value_(static_cast<std::int64_t>(value)) {}
ParameterValue::ParameterValue(long long value) : value_(static_cast<std::int64_t>(value)) {}
ParameterValue::ParameterValue(double value) : value_(value) {}
// Without this overload a string literal would convert to bool ahead of std::string; a null
// pointer becomes empty text.
ParameterValue::ParameterValue(const char* value) : value_(std::string(value ? value : "")) {}
ParameterValue::ParameterValue(std::string value) : value_(std::move(value)) {}
ParameterValue::ParameterValue(List values) : value_(std::make_shared<const List>(std::move(values))) {}
ParameterValue::ParameterValue(Parameters dictionary)
    : value_(std::make_shared<const Parameters>(std::move(dictionary))) {}

// Relies on the variant's alternatives being declared in the same order as the Kind enumerators;
// reordering either one breaks every kind check and accessor.
ParameterValue::Kind ParameterValue::kind() const { return static_cast<Kind>(value_.index()); }

bool ParameterValue::asBool() const { return std::get<bool>(value_); }
std::int64_t ParameterValue::asInteger() const { return std::get<std::int64_t>(value_); }
double ParameterValue::asDouble() const { return std::get<double>(value_); }
const std::string& ParameterValue::asString() const { return std::get<std::string>(value_); }
const ParameterValue::List& ParameterValue::asList() const {
    return *std::get<std::shared_ptr<const List>>(value_);
}
const Parameters& ParameterValue::asDictionary() const {
    return *std::get<std::shared_ptr<const Parameters>>(value_);
}

std::string ParameterValue::description() const {
    switch (kind()) {
        case Kind::boolean: return asBool() ? "1" : "0";
        case Kind::integer: return std::to_string(asInteger());
        case Kind::real: {
            char buffer[64];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, asDouble());
            return std::string(buffer, result.ptr);
        }
        case Kind::text: return asString();
        case Kind::list:
        case Kind::dictionary: return "";
    }
    return "";
}

bool operator==(const ParameterValue& a, const ParameterValue& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        // Lists and dictionaries compare by content. Comparing the variants directly would compare
        // the shared pointers, so two equal values built apart would differ.
        case ParameterValue::Kind::list: return a.asList() == b.asList();
        case ParameterValue::Kind::dictionary: return a.asDictionary() == b.asDictionary();
        default: return a.value_ == b.value_;
    }
}

}  // namespace quil_platform
