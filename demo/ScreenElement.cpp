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
    }
    return "?";
}

}  // namespace demo
