/*
 * Reads the defaults text through nlohmann's SAX interface into a map of DefaultsValue, and writes
 * it back as indented JSON. ValuesBuilder keeps a stack of open containers. The first object is
 * the root, and each member value under its key becomes a stored value. Arrays gather their
 * elements, while nested objects and everything inside them are skipped. parse refuses oversized
 * text, errors, and input whose root object never closed.
 */
#include "platform/foundation/DefaultsDocument.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace quil_platform {

namespace {

using Json = nlohmann::json;

// Builds the values from the parser's events with an explicit stack, so the depth of the text
// costs heap, not call stack, and is refused past the limit.
class ValuesBuilder : public nlohmann::json_sax<Json> {
public:
    // A repeated key keeps its last value, through insert_or_assign.
    DefaultsDocument::Values values;
    std::string problem;

    // parse accepts the result only once end_object has closed the root.
    bool finishedRoot() const { return rootClosed_; }

    bool null() override { return deliver(std::nullopt); }
    bool boolean(bool flag) override { return deliver(DefaultsValue(flag)); }
    bool number_integer(number_integer_t number) override { return deliver(DefaultsValue(number)); }
    bool number_unsigned(number_unsigned_t number) override {
        // An unsigned number above INT64_MAX, for example 18446744073709551615, becomes a double
        // and may lose precision.
        if (number > static_cast<std::uint64_t>(INT64_MAX)) return deliver(DefaultsValue(static_cast<double>(number)));
        return deliver(DefaultsValue(static_cast<std::int64_t>(number)));
    }
    bool number_float(number_float_t number, const string_t&) override { return deliver(DefaultsValue(number)); }
    bool string(string_t& text) override { return deliver(DefaultsValue(std::move(text))); }
    bool binary(binary_t&) override { return deliver(std::nullopt); }

    bool start_object(std::size_t) override {
        // The root is pushed directly, not through push, but it still counts toward maximumDepth.
        if (open_.empty()) {
            open_.push_back(Container{Kind::root, {}, false});
            return true;
        }
        // Delivering nothing drops an enclosing array, or leaves the key out when the parent is
        // the root.
        if (!deliver(std::nullopt)) return false;  // an object is no value of the store
        return push(Kind::skipped);
    }
    bool key(string_t& name) override {
        // Only the root's keys are kept; inside any nested container the stack holds more than one
        // entry.
        if (open_.size() == 1) key_ = std::move(name);
        return true;
    }
    bool end_object() override {
        if (open_.back().kind == Kind::root) rootClosed_ = true;
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        if (open_.empty()) return refuse("the top level is not an object");
        // An array inside a skipped object is skipped as well. An array at the root or inside
        // another array gathers its elements.
        return push(open_.back().kind == Kind::skipped ? Kind::skipped : Kind::array);
    }
    bool end_array() override {
        Container closed = std::move(open_.back());
        open_.pop_back();
        // Skipped containers deliver nothing when they close.
        if (closed.kind != Kind::array) return true;
        // An array that held a null or an object is no value as a whole, for example [1, null]. An
        // outer array holding it is then dropped in turn.
        if (closed.dropped) return deliver(std::nullopt);
        return deliver(DefaultsValue(std::move(closed.elements)));
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        // A reason that is already set is kept.
        if (problem.empty()) problem = "not valid JSON";
        return false;
    }

private:
    enum class Kind { root, array, skipped };
    struct Container {
        Kind kind;
        DefaultsValue::Array elements;
        // Set once an element was no value; later elements are then discarded.
        bool dropped;
    };

    bool refuse(std::string reason) {
        problem = std::move(reason);
        return false;
    }

    bool push(Kind kind) {
        // With the root and 63 nested containers open, the next push is refused.
        if (open_.size() >= DefaultsDocument::maximumDepth) return refuse("nested too deeply");
        open_.push_back(Container{kind, {}, false});
        return true;
    }

    // Hands a finished value (nothing: not a value of the store) to the container it belongs to.
    bool deliver(std::optional<DefaultsValue> value) {
        // A scalar with no container open means the text is not an object.
        if (open_.empty()) return refuse("the top level is not an object");
        Container& parent = open_.back();
        switch (parent.kind) {
            case Kind::root:
                // A null does not erase an earlier value: {"a":1,"a":null} keeps a = 1.
                if (value) values.insert_or_assign(key_, std::move(*value));
                break;
            case Kind::array:
                if (!value) parent.dropped = true;
                else if (!parent.dropped) parent.elements.push_back(std::move(*value));
                break;
            // Values inside a skipped object are discarded.
            case Kind::skipped: break;
        }
        return true;
    }

    std::vector<Container> open_;
    std::string key_;
    bool rootClosed_ = false;
};

Json encode(const DefaultsValue& value) {
    // Integer is tested before number, because number() also answers for whole numbers; only a
    // double reaches the last line.
    if (const auto* text = value.string()) return *text;
    if (auto number = value.integer()) return *number;
    if (auto flag = value.boolean()) return *flag;
    if (const auto* values = value.array()) {
        Json array = Json::array();
        for (const DefaultsValue& element : *values) array.push_back(encode(element));
        return array;
    }
    return *value.number();
}

}  // namespace

std::optional<DefaultsDocument::Values> DefaultsDocument::parse(std::string_view text, std::string& problem) {
    // The size is checked before any parsing; 4 MiB is reported as "larger than 4 MiB".
    if (text.size() > maximumSize) {
        problem = "larger than " + std::to_string(maximumSize / (1024 * 1024)) + " MiB";
        return std::nullopt;
    }
    ValuesBuilder builder;
    // The final true asks for strict parsing, so text after the object is an error.
    const bool parsed = Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true);
    if (!parsed || !builder.finishedRoot()) {
        // Without a recorded reason the failure is reported as a top level that is not an object.
        problem = builder.problem.empty() ? "the top level is not an object" : builder.problem;
        return std::nullopt;
    }
    return std::move(builder.values);
}

std::string DefaultsDocument::serialise(const Values& values) {
    Json document = Json::object();
    for (const auto& [key, value] : values) document[key] = encode(value);
    // Indent of two spaces, non-ASCII kept as it is, and invalid UTF-8 replaced by U+FFFD.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace quil_platform
