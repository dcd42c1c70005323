#include "quil/ui/Formatter.h"

#include "platform/foundation/NumberFormatter.h"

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

}  // namespace quil
