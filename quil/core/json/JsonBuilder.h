#pragma once

#include "quil/core/json/JsonWriter.h"

#include <memory>
#include <optional>
#include <string>

namespace quil {

// A JSON document being written; `text()` gives its compact text.
class JsonBuilder {
public:
    JsonBuilder();
    ~JsonBuilder();
    JsonBuilder(const JsonBuilder&) = delete;
    JsonBuilder& operator=(const JsonBuilder&) = delete;

    JsonWriter root();
    // No value when the text cannot be made (a string that is not valid UTF-8).
    std::optional<std::string> text() const;

private:
    struct Storage;
    std::unique_ptr<Storage> storage_;
};

}  // namespace quil
