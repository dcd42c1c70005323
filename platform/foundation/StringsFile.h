#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quil_platform {

// Reader of the localised-strings table format: `"key" = "value";` statements with /* */ and //
// comments and the escapes \" \\ \n \t \r \uXXXX \UXXXX. Text is UTF-8, or UTF-16 when it starts
// with a byte-order mark. Reading is tolerant: a malformed table keeps the pairs read before the
// fault and reports it in `error`; it never throws.
class StringsFile {
public:
    using Table = std::map<std::string, std::string>;

    struct Result {
        Table pairs;
        std::optional<std::string> error;  // "line L, column C: <what was wrong>"
    };

    static Result parse(std::string_view data);
    // A missing or unreadable file is an error naming the file.
    static Result read(const std::filesystem::path& file);
};

}  // namespace quil_platform
