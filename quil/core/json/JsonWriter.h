#pragma once

#include <cstdint>
#include <string_view>

namespace quil {

// A writable view of one value of a JsonBuilder's document; members keep the order of writing.
class JsonWriter {
public:
    explicit JsonWriter(void* value) : value_(value) {}

    // The member `name` of this value, which becomes an object.
    JsonWriter member(std::string_view name);
    // A new last element of this value, which becomes an array.
    JsonWriter appendElement();
    void makeEmptyObject();
    void makeEmptyArray();

    void writeBool(bool value);
    void writeInteger(std::int64_t value);
    void writeUnsigned(std::uint64_t value);
    // False for NaN and infinities, which JSON cannot carry.
    bool writeDouble(double value);
    void writeString(std::string_view value);

private:
    void* value_;
};

}  // namespace quil
