/*
 * Chooses a JSON rule for each C++ type at compile time: decode and encode branch on the type,
 * hand records to their FieldTable and recurse for vector elements. Decoding reports failures
 * through DecodeError, whose path grows as nested calls unwind: list indexes are added here,
 * member names in FieldTable. In encoding, only the double branch can return false; lists and
 * records pass that false up to the top.
 */
#pragma once

#include "quil/core/enums/RawValue.h"
#include "quil/core/json/DecodeError.h"
#include "quil/core/json/FieldTableFwd.h"
#include "quil/core/json/JsonNode.h"
#include "quil/core/json/JsonWriter.h"

#include <climits>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace quil {

// Any type with a static fields() counts as a record; the final branches assert this, so an
// unsupported type fails to compile with a readable message.
template <typename M>
concept JsonRecord = requires { M::fields(); };

// Only std::vector takes the list branch; any other container falls through to the record branch
// and fails its static_assert.
template <typename M>
inline constexpr bool isJsonList = false;
template <typename M>
inline constexpr bool isJsonList<std::vector<M>> = true;

// FieldTable uses this to make std::optional members optional; JsonCodec itself has no branch for
// optional values.
template <typename M>
inline constexpr bool isOptionalField = false;
template <typename M>
inline constexpr bool isOptionalField<std::optional<M>> = true;

// Strict decoding and encoding of one value by its C++ type:
//   bool         a JSON true or false only
//   integers     an integral JSON number (3 and 3.0, not 3.5, "3" or true) within the type's range
//   double       any JSON number
//   std::string  a JSON string only
//   enumerations a JSON integer with a case (through fromRaw<E>(int)), written as rawValue(e)
//   records      a JSON object, through the record's FieldTable (`M::fields()`)
//   std::vector  a JSON array whose every element decodes
class JsonCodec {
public:
    template <typename M>
    static bool decode(JsonNode node, M& out, DecodeError& error) {
        // bool must come before the integer test because std::is_integral_v<bool> is true.
        // Otherwise bool would accept the numbers 0 and 1 instead of true and false.
        if constexpr (std::is_same_v<M, bool>) {
            return node.readBool(out) || error.typeMismatch("a Boolean");
        } else if constexpr (std::is_integral_v<M>) {
            return decodeInteger(node, out, error);
        } else if constexpr (std::is_floating_point_v<M>) {
            double number = 0;
            // readDouble also accepts JSON integers, so 3 decodes as 3.0.
            if (!node.readDouble(number)) return error.typeMismatch("a number");
            out = static_cast<M>(number);
            return true;
        } else if constexpr (std::is_same_v<M, std::string>) {
            return node.readString(out) || error.typeMismatch("a string");
        } else if constexpr (std::is_enum_v<M>) {
            return decodeEnum(node, out, error);
        } else if constexpr (isJsonList<M>) {
            return decodeList(node, out, error);
        } else {
            static_assert(JsonRecord<M>, "a record needs `static const FieldTable<M>& fields()`");
            return M::fields().decode(node, out, error);
        }
    }

    template <typename M>
    static bool encode(const M& value, JsonWriter out) {
        if constexpr (std::is_same_v<M, bool>) {
            out.writeBool(value);
        } else if constexpr (std::is_integral_v<M> && std::is_signed_v<M>) {
            out.writeInteger(value);
        } else if constexpr (std::is_integral_v<M>) {
            out.writeUnsigned(value);
        } else if constexpr (std::is_floating_point_v<M>) {
            // The only write that can fail; its false travels up through lists and records, so a
            // whole encode then yields no text.
            return out.writeDouble(static_cast<double>(value));
        } else if constexpr (std::is_same_v<M, std::string>) {
            out.writeString(value);
        } else if constexpr (std::is_enum_v<M>) {
            // The integer written here is the one decodeEnum reads back through fromRaw.
            out.writeInteger(rawValue(value));
        } else if constexpr (isJsonList<M>) {
            out.makeEmptyArray();
            for (const auto& element : value) {
                // Elements are appended in vector order, and the first element that fails stops
                // the encode.
                if (!encode(element, out.appendElement())) return false;
            }
        } else {
            static_assert(JsonRecord<M>, "a record needs `static const FieldTable<M>& fields()`");
            return M::fields().encode(value, out);
        }
        return true;
    }

private:
    template <typename M>
    static bool decodeInteger(JsonNode node, M& out, DecodeError& error) {
        if constexpr (std::is_signed_v<M>) {
            std::int64_t number = 0;
            // The bounds are the target type's own: 300 fails for std::int8_t instead of wrapping,
            // so the cast below loses nothing.
            if (!node.readInteger(std::numeric_limits<M>::min(), std::numeric_limits<M>::max(), number)) {
                return error.typeMismatch("an integral number in range");
            }
            out = static_cast<M>(number);
        } else {
            std::uint64_t number = 0;
            // readUnsigned has no minimum parameter, yet a negative number still fails: -1 for
            // unsigned int is rejected.
            if (!node.readUnsigned(std::numeric_limits<M>::max(), number)) {
                return error.typeMismatch("a non-negative integral number in range");
            }
            out = static_cast<M>(number);
        }
        return true;
    }

    template <typename M>
    static bool decodeEnum(JsonNode node, M& out, DecodeError& error) {
        std::int64_t raw = 0;
        // Raw values are read in int range because fromRaw takes an int; a larger number is a type
        // mismatch, not a missing case.
        if (!node.readInteger(INT_MIN, INT_MAX, raw)) return error.typeMismatch("an integer raw value");
        std::optional<M> value = fromRaw<M>(static_cast<int>(raw));
        // An integer in int range with no case fails here, for example 4 for WeddingDetailsType,
        // and the reason carries that number.
        if (!value) return error.fail("data corrupted: no case for the raw value " + std::to_string(raw));
        out = *value;
        return true;
    }

    template <typename M>
    static bool decodeList(JsonNode node, std::vector<M>& out, DecodeError& error) {
        if (node.kind() != JsonNode::Kind::array) return error.typeMismatch("an array");
        std::size_t count = node.arraySize();
        // Clearing first stops a reused vector from keeping old elements; the size is known in
        // advance, so one reserve covers every element.
        out.clear();
        out.reserve(count);
        for (std::size_t index = 0; index < count; ++index) {
            // Each element is built in place and then decoded. On failure its index joins the
            // path; FieldTable then adds the member name, giving a path such as "areas[3].name".
            if (!decode(node.element(index), out.emplace_back(), error)) {
                error.prependIndex(index);
                return false;
            }
        }
        return true;
    }
};

}  // namespace quil
