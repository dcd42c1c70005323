#pragma once

#include "demo/ScreenElement.h"

#include <optional>
#include <string>
#include <vector>

namespace demo {

// The top screen as printed: its class, its title and its elements in reading order, numbered
// from 1 in the printed list.
class ScreenSnapshot {
public:
    std::string screenName;
    std::optional<std::string> title;
    std::vector<ScreenElement> elements;

    // The printed text, one line per entry.
    std::vector<std::string> lines() const;
    // Whether `text` occurs in the printed text.
    bool shows(const std::string& text) const;
    // The element numbered `number` (1 is the first).
    const ScreenElement* element(int number) const;
    // The element `text` names: the first tappable one (back, button, row, item, field) whose
    // text, or one of whose " | " parts, equals it; else the first whose text contains it
    // ignoring ASCII case.
    const ScreenElement* elementShowing(const std::string& text) const;
};

}  // namespace demo
