#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quil_platform {

// Header fields in the order they were set; names compare without regard to case.
class HTTPHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    // Replaces the value of the field with that name (keeping its place), or appends it.
    void setValue(std::string value, std::string_view forHTTPHeaderField);
    // Appends another field of that name even when one exists (response headers may repeat).
    void add(std::string name, std::string value);
    std::optional<std::string> value(std::string_view forHTTPHeaderField) const;
    void remove(std::string_view name);
    void removeAll() { fields_.clear(); }

    const std::vector<Field>& fields() const { return fields_; }
    bool empty() const { return fields_.empty(); }
    std::size_t size() const { return fields_.size(); }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

    static bool namesEqual(std::string_view a, std::string_view b);

private:
    // Requests and replies carry a handful of fields: room for them all at the first one, instead
    // of growing (and moving every field) at the 2nd, 3rd and 5th.
    static constexpr std::size_t initialCapacity = 8;

    void append(std::string name, std::string value);

    std::vector<Field> fields_;
};

}  // namespace quil_platform
