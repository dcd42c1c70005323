#pragma once

#include "quil/core/json/JsonCodec.h"

#include <functional>
#include <string>
#include <vector>

namespace quil {

// The one description of how a record maps to a JSON object, used both to decode and to encode.
// A member of type std::optional<M> is optional (absent when the JSON member is missing or null,
// not written when absent); any other member is required (present and not null). Decoding is
// all-or-nothing and ignores members that no field names; a value that decodes is kept as sent, a
// negative price or month count included. Encoding writes fields in table order.
//
//   const FieldTable<Cities>& Cities::fields() {
//       static const auto table = FieldTable<Cities>()
//           .field("id", &Cities::id)
//           .field("name", &Cities::name)
//           .field("areas", &Cities::areas);
//       return table;
//   }
template <typename T>
class FieldTable {
public:
    template <typename M>
    FieldTable& field(std::string name, M T::*member) {
        if constexpr (isOptionalField<M>) {
            fields_.push_back(optionalField(std::move(name), member));
        } else {
            fields_.push_back(requiredField(std::move(name), member));
        }
        return *this;
    }

    bool decode(JsonNode node, T& out, DecodeError& error) const {
        if (node.kind() != JsonNode::Kind::object) return error.typeMismatch("an object");
        for (const Field& field : fields_) {
            std::optional<JsonNode> member = node.member(field.name);
            if (member && member->isNull()) member.reset();
            if (!field.decode(member, out, error)) {
                error.prependMember(field.name.c_str());
                return false;
            }
        }
        return true;
    }

    bool encode(const T& value, JsonWriter out) const {
        out.makeEmptyObject();
        for (const Field& field : fields_) {
            if (!field.encode(value, field.name, out)) return false;
        }
        return true;
    }

private:
    struct Field {
        std::string name;
        // Gets the member, or no value when it is missing or null.
        std::function<bool(const std::optional<JsonNode>& member, T& out, DecodeError& error)> decode;
        // Writes the member `name` into the object `out` (an absent optional writes nothing).
        std::function<bool(const T& value, const std::string& name, JsonWriter out)> encode;
    };

    template <typename M>
    static Field requiredField(std::string name, M T::*member) {
        return Field{
            std::move(name),
            [member](const std::optional<JsonNode>& node, T& out, DecodeError& error) {
                if (!node) return error.fail("value not found (missing or null)");
                return JsonCodec::decode(*node, out.*member, error);
            },
            [member](const T& value, const std::string& key, JsonWriter out) {
                return JsonCodec::encode(value.*member, out.member(key));
            }};
    }

    template <typename M>
    static Field optionalField(std::string name, std::optional<M> T::*member) {
        return Field{
            std::move(name),
            [member](const std::optional<JsonNode>& node, T& out, DecodeError& error) {
                std::optional<M>& target = out.*member;
                target.reset();
                if (!node) return true;
                return JsonCodec::decode(*node, target.emplace(), error);
            },
            [member](const T& value, const std::string& key, JsonWriter out) {
                const std::optional<M>& source = value.*member;
                return !source || JsonCodec::encode(*source, out.member(key));
            }};
    }

    std::vector<Field> fields_;
};

}  // namespace quil
