#pragma once

#include "demo/ScreenElement.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace demo {

// The top screen as printed: its class, its title and its elements in reading order, numbered
// from 1 in the printed list.
class ScreenSnapshot {
public:
    std::string screenName;
    std::optional<std::string> title;
    std::vector<ScreenElement> elements;
    // Lines "-- NAME --" printed before the element at the index: an overlay's block of entries.
    std::vector<std::pair<std::size_t, std::string>> headings;

    // The printed text, one line per entry.
    std::vector<std::string> lines() const;
    // Whether `text` occurs in the printed text.
    bool shows(const std::string& text) const;
    // The element numbered `number` (1 is the first).
    const ScreenElement* element(int number) const;
    // The elements `text` names among the tappable ones (back, button, row, item, field, slideshow,
    // toast, and a label the screen reacts to: a "Read more" link): every one whose text equals
    // it; else every one with a " | " part that equals it; else every one whose text contains it
    // ignoring ASCII case.
    std::vector<const ScreenElement*> elementsShowing(const std::string& text) const;
    // Whether the text of `element`, or one of its " | " parts, is `text`.
    static bool showsExactly(const ScreenElement& element, const std::string& text);
    // The one element `text` names; none when it names none or several.
    const ScreenElement* elementShowing(const std::string& text) const;
    // The printed number of `element`, one of elements.
    int numberOf(const ScreenElement& element) const;
};

}  // namespace demo
