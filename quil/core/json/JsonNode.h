#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quil {

struct JsonTree;

// A read-only view of one value of a parsed JsonDocument; valid while the document lives. Keeps
// the document model out of the headers: every read is a plain function call.
class JsonNode {
public:
    enum class Kind { null, boolean, integer, floating, string, array, object };

    JsonNode(const JsonTree* tree, std::uint32_t index) : tree_(tree), index_(index) {}

    Kind kind() const;
    bool isNull() const { return kind() == Kind::null; }

    // The member of an object; no value when this is not an object or has no such member.
    std::optional<JsonNode> member(std::string_view name) const;
    // Elements of an array (0 for anything else).
    std::size_t arraySize() const;
    // Reads as null when `index` is not below arraySize().
    JsonNode element(std::size_t index) const;

    // Strict reads: false when the value is not of the asked JSON type.
    bool readBool(bool& out) const;
    // An integral JSON number (3 or 3.0, not 3.5) within [min, max].
    bool readInteger(std::int64_t min, std::int64_t max, std::int64_t& out) const;
    bool readUnsigned(std::uint64_t max, std::uint64_t& out) const;
    // Any JSON number.
    bool readDouble(double& out) const;
    bool readString(std::string& out) const;

    // A number's shortest decimal text ("42", "1.5"); empty for anything else.
    std::string numberText() const;

private:
    const JsonTree* tree_;
    std::uint32_t index_;
};

}  // namespace quil
