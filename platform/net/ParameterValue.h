#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace quil_platform {

class ParameterValue;

// Request parameters by key, sorted in byte order (the order in which they are encoded).
using Parameters = std::map<std::string, ParameterValue>;

// One parameter value: a Boolean, an integer, a double, a text, a list or a nested dictionary.
// Lists and dictionaries are shared immutably, so copies stay cheap and behave as values.
class ParameterValue {
public:
    enum class Kind { boolean, integer, real, text, list, dictionary };
    using List = std::vector<ParameterValue>;

    ParameterValue(bool value);
    ParameterValue(int value);
    ParameterValue(long value);
    ParameterValue(long long value);
    ParameterValue(double value);
    ParameterValue(const char* value);
    ParameterValue(std::string value);
    ParameterValue(List values);
    ParameterValue(Parameters dictionary);

    Kind kind() const;
    bool isBool() const { return kind() == Kind::boolean; }
    bool isInteger() const { return kind() == Kind::integer; }
    bool isDouble() const { return kind() == Kind::real; }
    bool isString() const { return kind() == Kind::text; }
    bool isList() const { return kind() == Kind::list; }
    bool isDictionary() const { return kind() == Kind::dictionary; }

    // Each accessor requires the matching kind (std::bad_variant_access otherwise).
    bool asBool() const;
    std::int64_t asInteger() const;
    double asDouble() const;
    const std::string& asString() const;
    const List& asList() const;
    const Parameters& asDictionary() const;

    // The text form used by the encodings: Booleans "1"/"0", integers in decimal, doubles in
    // shortest round-trip form (1.0 as "1"), texts unchanged. Lists and dictionaries give "".
    std::string description() const;

    friend bool operator==(const ParameterValue& a, const ParameterValue& b);

private:
    std::variant<bool, std::int64_t, double, std::string, std::shared_ptr<const List>,
                 std::shared_ptr<const Parameters>>
        value_;
};

}  // namespace quil_platform

// Brought into namespace quil here: quil/core/PlatformNames.h lists only what can be declared ahead.
namespace quil {
using quil_platform::Parameters;
}  // namespace quil
