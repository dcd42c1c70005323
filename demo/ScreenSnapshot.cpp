/*
 * Turns a captured snapshot into numbered lines and finds elements in it by number or by the text
 * they show. Numbers are positions in elements counted from one, and the headings the printer
 * recorded are placed at those positions when the lines are built. Text lookup tries an exact
 * match, then a whole-part match, then a case-insensitive substring match, and stops at the first
 * rule that finds any tappable element that is not loading.
 */
#include "demo/ScreenSnapshot.h"

#include "platform/foundation/TextUtilities.h"

#include <algorithm>
#include <functional>

namespace demo {

using namespace quil_platform;

namespace {

constexpr const char* partSeparator = " | ";

bool isTappable(const ScreenElement& element) {
    // A label is tappable only when it reacts to taps; every other kind except segments is.
    if (element.kind == ScreenElement::Kind::label) return element.reactsToTaps;
    return element.kind != ScreenElement::Kind::segments;
}

bool hasPart(const std::string& text, const std::string& part) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(partSeparator, start);
        // Each " | "-separated part is compared whole, so "10 GB" matches "Basic | 10 GB" but "10"
        // does not.
        if (text.compare(start, end == std::string::npos ? std::string::npos : end - start, part) == 0) return true;
        if (end == std::string::npos) return false;
        start = end + std::char_traits<char>::length(partSeparator);
    }
}

bool containsIgnoringCase(const std::string& text, const std::string& part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return TextUtilities::asciiLowercase(a) == TextUtilities::asciiLowercase(b);
           }) != text.end();
}

// " 1. [kind] text": numbers right-aligned to two places.
std::string lineFor(int number, const ScreenElement& element) {
    // Numbers below ten get a leading space, so 9 gives " 9." and 10 gives "10.".
    return (number < 10 ? " " : "") + std::to_string(number) + ". " + describe(element);
}

}  // namespace

std::vector<std::string> ScreenSnapshot::lines() const {
    std::vector<std::string> result;
    result.push_back("== " + screenName + " ==");
    if (title && !title->empty()) result.push_back("title: " + *title);
    if (elements.empty()) result.emplace_back("   (nothing to show)");
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Every heading recorded for index i prints above element i, in the order the headings
        // were recorded.
        for (const auto& [before, heading] : headings)
            if (before == i) result.push_back("-- " + heading + " --");
        result.push_back(lineFor(static_cast<int>(i) + 1, elements[i]));
    }
    return result;
}

bool ScreenSnapshot::shows(const std::string& text) const {
    // The printed lines are searched, so the screen name, the title, the headings and the kind
    // tags can match as well as element texts.
    const auto all = lines();
    return std::any_of(all.begin(), all.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

const ScreenElement* ScreenSnapshot::element(int number) const {
    // Numbers run from 1 to the element count; anything else gives null.
    if (number < 1 || number > static_cast<int>(elements.size())) return nullptr;
    return &elements[static_cast<std::size_t>(number) - 1];
}

std::vector<const ScreenElement*> ScreenSnapshot::elementsShowing(const std::string& text) const {
    const auto usable = [](const ScreenElement& e) { return isTappable(e) && !e.loading; };
    std::vector<const ScreenElement*> found;
    // An empty text finds nothing.
    if (text.empty()) return found;
    const std::vector<std::function<bool(const ScreenElement&)>> rules{
        [&](const ScreenElement& e) { return usable(e) && e.text == text; },
        [&](const ScreenElement& e) { return usable(e) && hasPart(e.text, text); },
        [&](const ScreenElement& e) { return usable(e) && containsIgnoringCase(e.text, text); },
    };
    // The first rule that finds anything wins, so an exact match hides looser ones: "Buy" finds
    // only the button reading "Buy", not one reading "Buy now".
    for (const auto& rule : rules) {
        for (const auto& element : elements)
            if (rule(element)) found.push_back(&element);
        if (!found.empty()) return found;
    }
    return found;
}

bool ScreenSnapshot::showsExactly(const ScreenElement& element, const std::string& text) {
    return element.text == text || hasPart(element.text, text);
}

const ScreenElement* ScreenSnapshot::elementShowing(const std::string& text) const {
    const auto found = elementsShowing(text);
    // Null both when nothing matches and when the winning rule finds several elements.
    return found.size() == 1 ? found.front() : nullptr;
}

int ScreenSnapshot::numberOf(const ScreenElement& element) const {
    // Meaningful only for a reference into this snapshot's elements, as returned by element or
    // elementShowing.
    return static_cast<int>(&element - elements.data()) + 1;
}

}  // namespace demo
