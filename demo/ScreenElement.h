#pragma once

#include "platform/uikit/Geometry.h"
#include "platform/uikit/IndexPath.h"

#include <memory>
#include <string>

namespace quil_platform {
class UIBarButtonItem;
class UIView;
}  // namespace quil_platform

namespace demo {

using namespace quil_platform;

// One thing a person sees on the printed screen.
struct ScreenElement {
    enum class Kind { back, label, button, field, segments, row, item, slideshow, toast };

    Kind kind = Kind::label;
    // What is printed after the kind; for rows and items their texts joined by " | "; for a
    // slideshow its page and page count ("2/3").
    std::string text;
    // A placeholder: a row, item or view whose loading skeleton shows.
    bool loading = false;
    // A row or item shown as the chosen one: printed with " [selected]" after its text.
    bool selected = false;
    // A label the screen reacts to a tap on (a text's "Read more" link): tappable by its text like
    // a button.
    bool reactsToTaps = false;
    // How many rows or items hold it: what a row or item holds is printed right after it,
    // whatever its frame.
    int cellDepth = 0;
    // In window coordinates: decides the reading order.
    CGRect frame;
    // The view acted on (the cell for rows and items; the list is its superview chain).
    std::weak_ptr<UIView> view;
    // Rows and items: their place in their table or collection.
    IndexPath indexPath;
    // The back button of the navigation bar.
    std::weak_ptr<UIBarButtonItem> barItem;
};

const char* toString(ScreenElement::Kind kind);
// The element as a person reads it: "[kind] text", with "(loading)" for a placeholder's text.
std::string describe(const ScreenElement& element);

}  // namespace demo
