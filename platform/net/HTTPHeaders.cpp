/*
 * Keeps header fields as name and value pairs in a vector, in the order they were added. Every
 * lookup, replacement and removal scans the whole vector and matches names ignoring ASCII case, so
 * repeated names sit side by side and value() returns the first of them.
 */
#include "platform/net/HTTPHeaders.h"

#include "platform/foundation/TextUtilities.h"

#include <algorithm>

namespace quil_platform {

bool HTTPHeaders::namesEqual(std::string_view a, std::string_view b) { return TextUtilities::equalsIgnoringASCIICase(a, b); }

void HTTPHeaders::setValue(std::string value, std::string_view forHTTPHeaderField) {
    // Only the first matching field is replaced; later fields with the same name keep their
    // values.
    for (auto& field : fields_) {
        if (namesEqual(field.first, forHTTPHeaderField)) {
            field.second = std::move(value);
            return;
        }
    }
    append(std::string(forHTTPHeaderField), std::move(value));
}

void HTTPHeaders::add(std::string name, std::string value) { append(std::move(name), std::move(value)); }

void HTTPHeaders::append(std::string name, std::string value) {
    // Capacity is zero only before the first field ever added, because removeAll's clear keeps the
    // memory.
    if (fields_.capacity() == 0) fields_.reserve(initialCapacity);
    fields_.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> HTTPHeaders::value(std::string_view forHTTPHeaderField) const {
    for (const auto& field : fields_)
        if (namesEqual(field.first, forHTTPHeaderField)) return field.second;
    return std::nullopt;
}

void HTTPHeaders::remove(std::string_view name) {
    // Every field with that name goes, not only the first.
    std::erase_if(fields_, [name](const Field& field) { return namesEqual(field.first, name); });
}

}  // namespace quil_platform
