#include "quil/core/json/JsonNode.h"

#include "quil/core/json/JsonImpl.h"

#include <charconv>
#include <cmath>

namespace quil {

using json_impl::Document;
using json_impl::from;

JsonNode::Kind JsonNode::kind() const {
    switch (from(value_).type()) {
        case Document::value_t::boolean: return Kind::boolean;
        case Document::value_t::number_integer:
        case Document::value_t::number_unsigned: return Kind::integer;
        case Document::value_t::number_float: return Kind::floating;
        case Document::value_t::string: return Kind::string;
        case Document::value_t::array: return Kind::array;
        case Document::value_t::object: return Kind::object;
        default: return Kind::null;
    }
}

std::optional<JsonNode> JsonNode::member(std::string_view name) const {
    const Document& value = from(value_);
    if (!value.is_object()) return std::nullopt;
    auto found = value.find(name);
    if (found == value.end()) return std::nullopt;
    return JsonNode(&*found);
}

std::size_t JsonNode::arraySize() const {
    const Document& value = from(value_);
    return value.is_array() ? value.size() : 0;
}

JsonNode JsonNode::element(std::size_t index) const {
    return JsonNode(&from(value_)[index]);
}

bool JsonNode::readBool(bool& out) const {
    const Document& value = from(value_);
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool JsonNode::readInteger(std::int64_t min, std::int64_t max, std::int64_t& out) const {
    const Document& value = from(value_);
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        auto number = value.get<std::int64_t>();
        if (number < min || number > max) return false;
        out = number;
        return true;
    }
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (max < 0 || number > static_cast<std::uint64_t>(max)) return false;
        if (min > 0 && number < static_cast<std::uint64_t>(min)) return false;
        out = static_cast<std::int64_t>(number);
        return true;
    }
    if (value.is_number_float()) {
        double number = value.get<double>();
        // Integral and inside the range; 2^63 itself is out of the int64 range.
        if (!std::isfinite(number) || std::trunc(number) != number) return false;
        if (number < static_cast<double>(min) || number >= 9223372036854775808.0) return false;
        auto integral = static_cast<std::int64_t>(number);
        if (integral > max) return false;
        out = integral;
        return true;
    }
    return false;
}

bool JsonNode::readUnsigned(std::uint64_t max, std::uint64_t& out) const {
    const Document& value = from(value_);
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > max) return false;
        out = number;
        return true;
    }
    std::int64_t integral = 0;
    if (!readInteger(0, INT64_MAX, integral) || static_cast<std::uint64_t>(integral) > max) return false;
    out = static_cast<std::uint64_t>(integral);
    return true;
}

bool JsonNode::readDouble(double& out) const {
    const Document& value = from(value_);
    if (!value.is_number()) return false;
    out = value.get<double>();
    return true;
}

bool JsonNode::readString(std::string& out) const {
    const Document& value = from(value_);
    if (!value.is_string()) return false;
    out = value.get_ref<const std::string&>();
    return true;
}

std::string JsonNode::numberText() const {
    const Document& value = from(value_);
    if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    if (!value.is_number_float()) return "";
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>());
    return std::string(buffer, result.ptr);
}

}  // namespace quil
