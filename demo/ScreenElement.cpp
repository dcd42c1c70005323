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
    }
    return "?";
}

std::string describe(const ScreenElement& element) {
    return "[" + std::string(toString(element.kind)) + "] " + (element.loading ? "(loading)" : element.text);
}

}  // namespace demo
