#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sandbox {

// Decoding of "a=1&b=2" texts (query strings and form bodies) and of percent escapes.
class FormText {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    // Pairs in their order; "+" is a blank, escapes are decoded.
    static Pairs decode(std::string_view text);
    // "%XX" escapes decoded; with `plusIsBlank` also "+" as a blank. Broken escapes stay as they are.
    static std::string percentDecode(std::string_view text, bool plusIsBlank = false);
};

}  // namespace sandbox
