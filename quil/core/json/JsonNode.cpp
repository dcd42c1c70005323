/*
 * Reads values out of a JsonTree by index: each call fetches the node's Value and checks its kind
 * before touching the union member that kind selects. Containers find their children through a
 * span into the tree's shared child-index array. Strings and member names are spans into its text
 * arena. The number reads enforce exact integral ranges across the signed, unsigned and floating
 * forms that the builder stores.
 */
#include "quil/core/json/JsonNode.h"

#include "quil/core/json/JsonTree.h"

#include <charconv>
#include <cmath>

namespace quil {

namespace {

const JsonTree::Value& valueOf(const JsonTree* tree, std::uint32_t index) { return tree->values[index]; }

}  // namespace

JsonNode::Kind JsonNode::kind() const { return valueOf(tree_, index_).kind; }

std::optional<JsonNode> JsonNode::member(std::string_view name) const {
    const JsonTree::Value& value = valueOf(tree_, index_);
    if (value.kind != Kind::object) return std::nullopt;
    // From the last member back: with a repeated name the last one counts, as in a parsed map.
    for (std::uint32_t i = value.members.length; i-- > 0;) {
        const std::uint32_t child = tree_->children[value.members.start + i];
        if (tree_->textOf(tree_->values[child].key) == name) return JsonNode(tree_, child);
    }
    return std::nullopt;
}

std::size_t JsonNode::arraySize() const {
    const JsonTree::Value& value = valueOf(tree_, index_);
    return value.kind == Kind::array ? value.members.length : 0;
}

JsonNode JsonNode::element(std::size_t index) const {
    // An index out of range gives a node in the shared one-value null tree, so callers need no
    // bounds check; that node fails every typed read.
    if (index >= arraySize()) return JsonNode(&JsonTree::nullTree(), 0);
    return JsonNode(tree_, tree_->children[valueOf(tree_, index_).members.start + index]);
}

bool JsonNode::readBool(bool& out) const {
    const JsonTree::Value& value = valueOf(tree_, index_);
    if (value.kind != Kind::boolean) return false;
    out = value.boolean;
    return true;
}

bool JsonNode::readInteger(std::int64_t min, std::int64_t max, std::int64_t& out) const {
    const JsonTree::Value& value = valueOf(tree_, index_);
    if (value.kind == Kind::integer) {
        // Above INT64_MAX is above every max.
        if (value.isUnsigned || value.integer < min || value.integer > max) return false;
        out = value.integer;
        return true;
    }
    if (value.kind == Kind::floating) {
        const double number = value.floating;
        // Integral and inside the range; 2^63 itself is out of the int64 range.
        if (!std::isfinite(number) || std::trunc(number) != number) return false;
        if (number < static_cast<double>(min) || number >= 9223372036854775808.0) return false;
        auto integral = static_cast<std::int64_t>(number);
        // max is compared as an integer because converting it to double can round it up: INT64_MAX
        // as a double is 2^63. The cast above is exact because number is integral and below 2^63.
        if (integral > max) return false;
        out = integral;
        return true;
    }
    return false;
}

bool JsonNode::readUnsigned(std::uint64_t max, std::uint64_t& out) const {
    const JsonTree::Value& value = valueOf(tree_, index_);
    // Integers above INT64_MAX exist only in unsigned form and are checked against max directly.
    if (value.kind == Kind::integer && value.isUnsigned) {
        if (value.unsignedInteger > max) return false;
        out = value.unsignedInteger;
        return true;
    }
    std::int64_t integral = 0;
    // Everything else goes through readInteger with a minimum of 0, so -1 and 3.5 fail and 3.0
    // reads as 3; then max applies.
    if (!readInteger(0, INT64_MAX, integral) || static_cast<std::uint64_t>(integral) > max) return false;
    out = static_cast<std::uint64_t>(integral);
    return true;
}

bool JsonNode::readDouble(double& out) const {
    const JsonTree::Value& value = valueOf(tree_, index_);
    // Integers are accepted too. Above 2^53 the nearest double is taken, so 9007199254740993 reads
    // as 9007199254740992.
    if (value.kind == Kind::floating)
        out = value.floating;
    else if (value.kind == Kind::integer)
        out = value.isUnsigned ? static_cast<double>(value.unsignedInteger) : static_cast<double>(value.integer);
    else
        return false;
    return true;
}

bool JsonNode::readString(std::string& out) const {
    const JsonTree::Value& value = valueOf(tree_, index_);
    if (value.kind != Kind::string) return false;
    // Copies the text out of the arena, so the result outlives the document.
    out = tree_->textOf(value.text);
    return true;
}

std::string JsonNode::numberText() const {
    const JsonTree::Value& value = valueOf(tree_, index_);
    if (value.kind == Kind::integer)
        return value.isUnsigned ? std::to_string(value.unsignedInteger) : std::to_string(value.integer);
    // Null, boolean, string and container nodes all give an empty text.
    if (value.kind != Kind::floating) return "";
    char buffer[32];
    // to_chars with no format gives the shortest text that reads back as the same double; 32
    // characters hold any such text.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value.floating);
    return std::string(buffer, result.ptr);
}

}  // namespace quil
