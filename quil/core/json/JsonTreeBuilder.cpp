/*
 * Builds a JsonTree from nlohmann's SAX parser. TreeSax appends one Value per event in document
 * order, keeps the last member name for the next value and tracks open containers on a stack. A
 * container's children are interleaved with their own descendants in `values`, so their indexes
 * wait in pendingChildren_ and move as one block into `children` when the container closes. Any
 * event that returns false stops the parser, and the Failure out-parameter tells a depth stop from
 * a syntax error.
 */
#include "quil/core/json/JsonTreeBuilder.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <new>

namespace quil {

namespace {

using Kind = JsonNode::Kind;

// Receives the parser's events and appends each value to the tree; a container's child list is
// collected on a stack while it is open and copied into the tree's index array when it closes.
class TreeSax {
public:
    TreeSax(JsonTree& tree, int maxDepth, JsonTreeBuilder::Failure& failure)
        : tree_(tree), maxDepth_(static_cast<std::size_t>(maxDepth)), failure_(failure) {}

    bool null() {
        add(Kind::null);
        return true;
    }
    bool boolean(bool flag) {
        add(Kind::boolean).boolean = flag;
        return true;
    }
    bool number_integer(std::int64_t number) {
        add(Kind::integer).integer = number;
        return true;
    }
    bool number_unsigned(std::uint64_t number) {
        JsonTree::Value& value = add(Kind::integer);
        value.unsignedInteger = number;
        // Only numbers above INT64_MAX keep the unsigned form; smaller ones are stored as signed,
        // so readers check isUnsigned only for that top range.
        value.isUnsigned = number > static_cast<std::uint64_t>(INT64_MAX);
        if (!value.isUnsigned) value.integer = static_cast<std::int64_t>(number);
        return true;
    }
    // The number's source text is ignored; numberText later prints from the stored double.
    bool number_float(double number, const std::string&) {
        add(Kind::floating).floating = number;
        return true;
    }
    bool string(std::string& text) {
        add(Kind::string).text = appendText(text);
        return true;
    }
    bool binary(nlohmann::json::binary_t&) { return false; }  // JSON text has no binary values
    bool key(std::string& name) {
        // The name is held until add() attaches it to the next value, which is the value of this
        // key.
        pendingKey_ = appendText(name);
        return true;
    }
    bool start_object(std::size_t) { return open(Kind::object); }
    bool start_array(std::size_t) { return open(Kind::array); }
    bool end_object() {
        close();
        return true;
    }
    bool end_array() {
        close();
        return true;
    }
    // Setting syntax before stopping lets parse() report the cause.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        failure_ = JsonTreeBuilder::Failure::syntax;
        return false;
    }

private:
    struct OpenContainer {
        std::uint32_t index;
        std::size_t firstChild;  // into pendingChildren_
    };

    JsonTree::Span appendText(const std::string& text) {
        // Offsets are cast to 32 bits. Decoded strings and names are never longer than their
        // source text, so under JsonDocument's maxBytes cap they fit.
        const JsonTree::Span span{static_cast<std::uint32_t>(tree_.texts.size()), static_cast<std::uint32_t>(text.size())};
        tree_.texts += text;
        return span;
    }

    JsonTree::Value& add(Kind kind) {
        const auto index = static_cast<std::uint32_t>(tree_.values.size());
        JsonTree::Value& value = tree_.values.emplace_back();
        value.kind = kind;
        // The root has no parent. Only children of an object get a key; array elements keep an
        // empty one.
        if (!open_.empty()) {
            if (tree_.values[open_.back().index].kind == Kind::object) value.key = pendingKey_;
            pendingChildren_.push_back(index);
        }
        return value;
    }

    bool open(Kind kind) {
        // Depth counts open containers: with maxDepth 256, the 257th nested opening bracket is
        // refused, though scalars inside the deepest container are still allowed.
        if (open_.size() >= maxDepth_) {
            failure_ = JsonTreeBuilder::Failure::tooDeep;
            return false;
        }
        add(kind);
        // Records the container's own index and where its children start in pendingChildren_,
        // since entries of the enclosing containers lie below that point.
        open_.push_back({static_cast<std::uint32_t>(tree_.values.size() - 1), pendingChildren_.size()});
        return true;
    }

    // For [1,[2,3],4], the inner array closes with pending [1,2,3,4] and its first child at 2.
    // children becomes [3,4], its span is {0,2} and pending is [1,2]; the outer array then takes
    // [1,2,5] as span {2,3}.
    void close() {
        const OpenContainer container = open_.back();
        open_.pop_back();
        const auto first = pendingChildren_.begin() + static_cast<std::ptrdiff_t>(container.firstChild);
        tree_.values[container.index].members = JsonTree::Span{
            static_cast<std::uint32_t>(tree_.children.size()), static_cast<std::uint32_t>(pendingChildren_.end() - first)};
        tree_.children.insert(tree_.children.end(), first, pendingChildren_.end());
        // Erasing only the tail keeps the enclosing container's earlier children pending.
        pendingChildren_.erase(first, pendingChildren_.end());
    }

    JsonTree& tree_;
    std::size_t maxDepth_;
    JsonTreeBuilder::Failure& failure_;
    std::vector<OpenContainer> open_;
    std::vector<std::uint32_t> pendingChildren_;
    JsonTree::Span pendingKey_;
};

}  // namespace

std::optional<JsonTree> JsonTreeBuilder::parse(std::string_view text, int maxDepth, Failure& failure) {
    failure = Failure::none;
    JsonTree tree;
    // A value takes several characters of text; this avoids most regrowth without overcommitting.
    tree.values.reserve(text.size() / 16 + 4);
    tree.children.reserve(text.size() / 16 + 4);
    // The arena never needs more than the text size, because decoded strings are no longer than
    // their source.
    tree.texts.reserve(text.size());
    TreeSax sax(tree, maxDepth, failure);
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &sax);
    } catch (const std::bad_alloc&) {
        // Allocation failure is rethrown for JsonDocument::parse to report; any other parser
        // exception counts as a failed parse.
        throw;
    } catch (const std::exception&) {
        parsed = false;
    }
    if (!parsed || tree.values.empty()) {
        // Covers a stop that set no failure, such as a binary value, by reporting it as syntax.
        if (failure == Failure::none) failure = Failure::syntax;
        return std::nullopt;
    }
    return tree;
}

}  // namespace quil
