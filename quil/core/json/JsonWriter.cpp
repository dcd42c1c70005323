/*
 * Writes values into a document node reached through an untyped pointer, which json_impl::from
 * turns back into an OutputDocument reference. member and appendElement first reshape the node
 * into an object or array, discarding any other value it held, and return a writer for the child.
 * The write methods replace the node's value outright.
 */
#include "quil/core/json/JsonWriter.h"

#include "quil/core/json/JsonImpl.h"

#include <cmath>
#include <string>

namespace quil {

using json_impl::from;
using json_impl::OutputDocument;

JsonWriter JsonWriter::member(std::string_view name) {
    OutputDocument& value = from(value_);
    if (!value.is_object()) value = OutputDocument::object();
    return JsonWriter(&value[std::string(name)]);
}

JsonWriter JsonWriter::appendElement() {
    OutputDocument& value = from(value_);
    if (!value.is_array()) value = OutputDocument::array();
    // A null placeholder is pushed first so that back() names the new element, which the returned
    // writer then fills.
    value.push_back(nullptr);
    return JsonWriter(&value.back());
}

void JsonWriter::makeEmptyObject() { from(value_) = OutputDocument::object(); }
void JsonWriter::makeEmptyArray() { from(value_) = OutputDocument::array(); }
void JsonWriter::writeBool(bool value) { from(value_) = value; }
void JsonWriter::writeInteger(std::int64_t value) { from(value_) = value; }
void JsonWriter::writeUnsigned(std::uint64_t value) { from(value_) = value; }

bool JsonWriter::writeDouble(double value) {
    if (!std::isfinite(value)) return false;
    from(value_) = value;
    return true;
}

void JsonWriter::writeString(std::string_view value) { from(value_) = std::string(value); }

}  // namespace quil
