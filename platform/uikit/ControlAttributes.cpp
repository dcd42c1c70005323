/*
 * Turns layout-file values into colours, fonts, texts, flags and integers for controls: each
 * reader returns a default or empty result for null, converts a value of the accepted kind, and
 * otherwise calls invalid, which prints the view's class, the key and a description of the value
 * and aborts. The hex colour and font-description parsers are public on their own and return
 * nothing on malformed text instead of stopping.
 */
#include "platform/uikit/ControlAttributes.h"

#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIView.h"

#include <cmath>
#include <cstdlib>
#include <iostream>

namespace quil_platform {

namespace {
std::string describe(const LayoutValue& value) {
    if (value.isNull()) return "null";
    if (auto text = value.asString()) return "\"" + *text + "\"";
    if (auto number = value.asNumber()) return std::to_string(*number);
    return "a value of another kind";
}

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}
}  // namespace

void ControlAttributes::invalid(const UIView& view, const std::string& key, const LayoutValue& value) {
    std::cerr << "Fatal error: " << view.className() << ": attribute \"" << key
              << "\" does not accept " << describe(value) << std::endl;
    std::abort();
}

std::optional<UIColor> ControlAttributes::colorFromHex(const std::string& text) {
    // Only lengths 7 and 9 pass, so each pair read below has its second digit inside the text.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 255 for the six-digit form: "#FF8000" gives 255, 128, 0 with alpha 1, while
    // "#00000080" gives alpha 128 / 255, about 0.5.
    double components[4] = {0, 0, 0, 255};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        auto high = hexDigit(text[i]);
        auto low = hexDigit(text[i + 1]);
        if (!high || !low) return std::nullopt;
        components[c] = *high * 16 + *low;
    }
    return UIColor::rgb255(components[0], components[1], components[2], components[3] / 255.0);
}

std::optional<UIColor> ControlAttributes::color(const UIView& view, const std::string& key,
                                                const LayoutValue& value) {
    if (value.isNull()) return std::nullopt;
    if (auto color = value.asColor()) return color;
    if (auto text = value.asString())
        if (auto color = colorFromHex(*text)) return color;
    // invalid is [[noreturn]], so no return is needed after it.
    invalid(view, key, value);
}

std::shared_ptr<UIFont> ControlAttributes::fontFromDescription(const std::string& description) {
    // Splitting at the last blank lets names contain spaces: "My Font 12" gives the name "My Font"
    // and size 12; a blank at position 0 would leave an empty name.
    const auto blank = description.find_last_of(' ');
    if (blank == std::string::npos || blank == 0) return nullptr;
    const std::string name = description.substr(0, blank);
    const std::string sizeText = description.substr(blank + 1);
    char* end = nullptr;
    const double size = std::strtod(sizeText.c_str(), &end);
    // strtod must consume the whole size text, so "14pt", an empty size (as after a trailing
    // blank), "inf" and "0" are all refused.
    if (sizeText.empty() || end != sizeText.c_str() + sizeText.size() || !std::isfinite(size) || size <= 0)
        return nullptr;
    if (name == "system") return UIFont::systemFont(size);
    if (name == "boldSystem") return UIFont::boldSystemFont(size);
    if (auto font = UIFont::named(name, size)) return font;
    // A name the font lookup does not find falls back to the system font instead of failing.
    return UIFont::systemFont(size);
}

std::shared_ptr<UIFont> ControlAttributes::font(const UIView& view, const std::string& key,
                                                const LayoutValue& value) {
    if (value.isNull()) return nullptr;
    if (auto text = value.asString())
        if (auto font = fontFromDescription(*text)) return font;
    invalid(view, key, value);
}

std::optional<std::string> ControlAttributes::text(const UIView& view, const std::string& key,
                                                   const LayoutValue& value) {
    if (value.isNull()) return std::nullopt;
    if (auto text = value.asString()) return text;
    invalid(view, key, value);
}

bool ControlAttributes::flag(const UIView& view, const std::string& key, const LayoutValue& value,
                             bool whenNull) {
    if (value.isNull()) return whenNull;
    if (auto flag = value.asBool()) return *flag;
    invalid(view, key, value);
}

int ControlAttributes::integer(const UIView& view, const std::string& key, const LayoutValue& value,
                               int whenNull) {
    if (value.isNull()) return whenNull;
    if (auto number = value.asInt()) return *number;
    invalid(view, key, value);
}

std::vector<std::string> ControlAttributes::commaSeparated(const std::string& text) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    std::size_t start = 0;
    // Each comma ends a piece, so "a,,b" gives "a", "", "b" and a trailing comma adds an empty
    // last piece.
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        pieces.push_back(text.substr(start, comma - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace quil_platform
