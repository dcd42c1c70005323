#include "quil/ui/Formatter.h"

#include "platform/foundation/NumberFormatter.h"
#include "quil/core/PlatformNames.h"

#include <cstdio>

namespace quil {

const NumberFormatter& Formatter::withSeparator() {
    static const NumberFormatter formatter = [] {
        NumberFormatter made;
        made.setNumberStyle(NumberFormatter::Style::decimal);
        made.setLocale("en_US");
        return made;
    }();
    return formatter;
}

std::string formattedWithSeparator(double value) { return Formatter::withSeparator().string(value).value_or(""); }

std::string formattedWithSeparator(std::int64_t value) {
    return Formatter::withSeparator().string(value).value_or("");
}

// The shared formatter groups by three with ",": the leading digits format as usual (they are
// within the signed range and have at least four digits), the last three follow a comma.
std::string formattedBeyondSignedRange(std::uint64_t value) {
    std::string text = formattedWithSeparator(static_cast<std::int64_t>(value / 1000));
    if (text.empty()) return text;
    char lastGroup[8];
    std::snprintf(lastGroup, sizeof lastGroup, ",%03u", static_cast<unsigned>(value % 1000));
    return text + lastGroup;
}

}  // namespace quil
