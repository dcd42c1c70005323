/*
 * Keeps a button's titles, attributed titles, colours and images in maps keyed by control state,
 * where a read falls back to the normal state's value, and applies layout-file keys by splitting
 * an optional state prefix off each key. A simulated tap sends touchUpInside and then, if the
 * button still accepts input, primaryActionTriggered.
 */
#include "platform/uikit/UIButton.h"

#include "platform/runtime/Runtime.h"
#include "platform/uikit/ControlAttributes.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIKitRuntime.h"

#include <cctype>

namespace quil_platform {

namespace {
// A value is stored for the state; nullopt removes the state's entry, so later reads fall back to
// the normal state again.
template <class T>
void store(std::map<UIControlState, T>& values, UIControlState state, std::optional<T> value) {
    if (value) {
        values[state] = std::move(*value);
    } else {
        values.erase(state);
    }
}

struct StatePrefix {
    const char* prefix;
    UIControlState state;
};
constexpr StatePrefix statePrefixes[] = {{"highlighted", UIControlState::highlighted},
                                         {"selected", UIControlState::selected},
                                         {"disabled", UIControlState::disabled}};
}  // namespace

UIButton::UIButton() : UIButton(CGRect()) {}

UIButton::UIButton(CGRect frame) : UIControl(frame), titleFont_(UIFont::systemFont(15)) {
    UIKitRuntime::registerClasses();
}

// The state is looked up first, then the normal state: with only a normal title "OK",
// title(highlighted) gives "OK", and with neither set it gives nullopt.
template <class T>
std::optional<T> UIButton::valueFor(const std::map<UIControlState, T>& values, UIControlState state) {
    auto found = values.find(state);
    if (found == values.end()) found = values.find(UIControlState::normal);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> UIButton::title(UIControlState state) const { return valueFor(titles_, state); }

void UIButton::setTitle(std::optional<std::string> title, UIControlState state) {
    store(titles_, state, std::move(title));
}

std::optional<UIButton::AttributedTitle> UIButton::attributedTitle(UIControlState state) const {
    return valueFor(attributedTitles_, state);
}

void UIButton::setAttributedTitle(std::optional<AttributedTitle> title, UIControlState state) {
    store(attributedTitles_, state, std::move(title));
}

UIColor UIButton::titleColor(UIControlState state) const {
    return valueFor(titleColors_, state).value_or(UIColor::white());
}

void UIButton::setTitleColor(std::optional<UIColor> color, UIControlState state) {
    store(titleColors_, state, color);
}

std::shared_ptr<UIImage> UIButton::image(UIControlState state) const {
    return valueFor(images_, state).value_or(nullptr);
}

void UIButton::setImage(std::shared_ptr<UIImage> image, UIControlState state) {
    // A null image becomes nullopt, which removes the entry instead of storing a null that would
    // hide the normal state's image.
    store(images_, state, image ? std::optional<std::shared_ptr<UIImage>>(std::move(image)) : std::nullopt);
}

void UIButton::setTitleFont(std::shared_ptr<UIFont> font) {
    titleFont_ = font ? std::move(font) : UIFont::systemFont(15);
}

void UIButton::simulateTap() {
    if (!acceptsSimulatedInput()) return;
    // Keeps the button alive while action handlers run, since they may drop every other reference
    // to it.
    auto keepAlive = weak_from_this().lock();
    sendActions(UIControlEvents::touchUpInside);
    // Checked again because the first actions may have changed whether the button accepts input.
    if (acceptsSimulatedInput()) sendActions(UIControlEvents::primaryActionTriggered);
}

void UIButton::layoutSubviews() {
    UIKitRuntime::registerClasses();
    Runtime::shared().send<void, UIButton*>("UIButton", "layoutSubviews", this);
}

bool UIButton::setStateValue(const std::string& key, const LayoutValue& value) {
    UIControlState state = UIControlState::normal;
    std::string attribute = key;
    for (const auto& [prefix, prefixState] : statePrefixes) {
        const std::string p = prefix;
        // A prefix counts only when more follows it: "selectedImage" gives state selected and
        // attribute "image", while a bare "selected" keeps the whole key and matches no attribute.
        if (key.size() > p.size() && key.compare(0, p.size(), p) == 0) {
            state = prefixState;
            attribute = key.substr(p.size());
            // The first letter after the prefix is lowered, so "highlightedTitleColor" becomes
            // "titleColor".
            attribute[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(attribute[0])));
        }
    }
    if (attribute == "title") {
        setTitle(ControlAttributes::text(*this, key, value), state);
    } else if (attribute == "titleColor") {
        setTitleColor(ControlAttributes::color(*this, key, value), state);
    } else if (attribute == "image") {
        auto name = ControlAttributes::text(*this, key, value);
        // A missing name clears the image for that state.
        setImage(name ? UIImage::named(*name) : nullptr, state);
    } else {
        return false;
    }
    return true;
}

bool UIButton::setValueForKey(const std::string& key, const LayoutValue& value) {
    if (key == "font") {
        setTitleFont(ControlAttributes::font(*this, key, value));
        return true;
    }
    // Tried in order: state keys, then UIControl's keys, then the runtime; the first that accepts
    // the key ends the search.
    return setStateValue(key, value) || UIControl::setValueForKey(key, value) ||
           UIKitRuntime::setValueForKey(*this, "UIButton", key, value);
}

}  // namespace quil_platform
