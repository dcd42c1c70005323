/*
 * Renders a screen element as one printed line: its kind name in brackets, then its text flattened
 * to a single line or "(loading)", then a selection mark.
 */
#include "demo/ScreenElement.h"

namespace demo {

const char* toString(ScreenElement::Kind kind) {
    switch (kind) {
        case ScreenElement::Kind::back: return "back";
        case ScreenElement::Kind::label: return "label";
        case ScreenElement::Kind::button: return "button";
        case ScreenElement::Kind::field: return "field";
        case ScreenElement::Kind::segments: return "segments";
        case ScreenElement::Kind::row: return "row";
        case ScreenElement::Kind::item: return "item";
        case ScreenElement::Kind::slideshow: return "slideshow";
        case ScreenElement::Kind::toast: return "toast";
    }
    // Reached only for a value outside the listed enumerators, since every case returns.
    return "?";
}

namespace {

// One printed line per element: a text of several paragraphs shows where they break.
std::string onOneLine(const std::string& text) {
    std::string line;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Each paragraph loses a trailing carriage return, so "a\r\nb" prints as "a ¶ b"; an empty
        // paragraph between two breaks still gets its marker.
        if (!part.empty() && part.back() == '\r') part.pop_back();
        line += (start == 0 ? "" : " ¶ ") + part;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return line;
}

}  // namespace

std::string describe(const ScreenElement& element) {
    return "[" + std::string(toString(element.kind)) + "] " + (element.loading ? "(loading)" : onOneLine(element.text)) +
           (element.selected ? " [selected]" : "");
}

}  // namespace demo
