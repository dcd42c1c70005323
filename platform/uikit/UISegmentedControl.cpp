/*
 * Keeps an ordered list of segment titles with one selected index, noSegment when none is
 * selected. It also keeps images and title attributes keyed by control state and bar metrics.
 * Edits shift or clear the selection so that it keeps pointing at the same title or at none.
 * Out-of-range indices are ignored, except by insertion, which clamps. Here only
 * simulateSegmentChange sends valueChanged.
 */
#include "platform/uikit/UISegmentedControl.h"

#include "platform/uikit/ControlAttributes.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIKitRuntime.h"

#include <algorithm>

namespace quil_platform {

UISegmentedControl::UISegmentedControl(const std::vector<std::string>& titles) : titles_(titles) {}

void UISegmentedControl::insertSegment(const std::string& title, int index) {
    // Clamping appends when the index is past the end and prepends when it is negative: index 9
    // with three segments inserts at 3.
    index = std::clamp(index, 0, numberOfSegments());
    titles_.insert(titles_.begin() + index, title);
    // A selection at or after the insertion point moves right with its title. If segment 1 is
    // selected and a title is inserted at 1, the selection becomes 2.
    if (selectedIndex_ >= index) ++selectedIndex_;
}

void UISegmentedControl::removeSegment(int index) {
    if (!hasSegment(index)) return;
    titles_.erase(titles_.begin() + index);
    // Removing the selected segment clears the selection; removing one before it shifts the
    // selection left so it stays on the same title.
    if (selectedIndex_ == index) {
        selectedIndex_ = noSegment;
    } else if (selectedIndex_ > index) {
        --selectedIndex_;
    }
}

void UISegmentedControl::removeAllSegments() {
    titles_.clear();
    selectedIndex_ = noSegment;
}

std::optional<std::string> UISegmentedControl::titleForSegment(int index) const {
    if (!hasSegment(index)) return std::nullopt;
    return titles_[static_cast<std::size_t>(index)];
}

void UISegmentedControl::setTitle(const std::string& title, int forSegmentAt) {
    if (hasSegment(forSegmentAt)) titles_[static_cast<std::size_t>(forSegmentAt)] = title;
}

void UISegmentedControl::setSelectedSegmentIndex(int index) {
    // noSegment clears the selection; any other index outside the titles leaves it unchanged.
    if (index == noSegment || hasSegment(index)) selectedIndex_ = index;
}

void UISegmentedControl::setBackgroundImage(std::shared_ptr<UIImage> image, UIControlState state,
                                            UIBarMetrics metrics) {
    // A null image removes the entry, so backgroundImage then returns nullptr for that state and
    // metrics.
    if (image) {
        backgroundImages_[{state, metrics}] = std::move(image);
    } else {
        backgroundImages_.erase({state, metrics});
    }
}

std::shared_ptr<UIImage> UISegmentedControl::backgroundImage(UIControlState state, UIBarMetrics metrics) const {
    auto found = backgroundImages_.find({state, metrics});
    return found == backgroundImages_.end() ? nullptr : found->second;
}

void UISegmentedControl::setDividerImage(std::shared_ptr<UIImage> image, UIControlState leftSegmentState,
                                         UIControlState rightSegmentState, UIBarMetrics metrics) {
    // The key holds both neighbouring segments' states, so the left and right states are not
    // interchangeable.
    const auto key = std::make_tuple(leftSegmentState, rightSegmentState, metrics);
    if (image) {
        dividerImages_[key] = std::move(image);
    } else {
        dividerImages_.erase(key);
    }
}

std::shared_ptr<UIImage> UISegmentedControl::dividerImage(UIControlState leftSegmentState,
                                                          UIControlState rightSegmentState,
                                                          UIBarMetrics metrics) const {
    auto found = dividerImages_.find(std::make_tuple(leftSegmentState, rightSegmentState, metrics));
    return found == dividerImages_.end() ? nullptr : found->second;
}

void UISegmentedControl::setTitleTextAttributes(std::optional<TextAttributes> attributes, UIControlState state) {
    if (attributes) {
        titleAttributes_[state] = std::move(*attributes);
    } else {
        titleAttributes_.erase(state);
    }
}

std::optional<UISegmentedControl::TextAttributes> UISegmentedControl::titleTextAttributes(UIControlState state) const {
    auto found = titleAttributes_.find(state);
    if (found == titleAttributes_.end()) return std::nullopt;
    return found->second;
}

void UISegmentedControl::simulateSegmentChange(int index) {
    // Choosing the already selected segment sends nothing. The index changes before the event, so
    // targets read the new selection.
    if (!acceptsSimulatedInput() || !hasSegment(index) || index == selectedIndex_) return;
    selectedIndex_ = index;
    sendActions(UIControlEvents::valueChanged);
}

bool UISegmentedControl::setValueForKey(const std::string& key, const LayoutValue& value) {
    if (key == "segments") {
        // Replaces every title from comma-separated text. A selection past the new count is
        // cleared rather than clamped.
        titles_ = ControlAttributes::commaSeparated(ControlAttributes::text(*this, key, value).value_or(""));
        if (!hasSegment(selectedIndex_)) selectedIndex_ = noSegment;
    } else if (key == "selectedSegmentIndex") {
        setSelectedSegmentIndex(ControlAttributes::integer(*this, key, value, noSegment));
    } else {
        // Keys that neither this control nor UIControl handles go to the runtime under the
        // UISegmentedControl class name.
        return UIControl::setValueForKey(key, value) ||
               UIKitRuntime::setValueForKey(*this, "UISegmentedControl", key, value);
    }
    return true;
}

}  // namespace quil_platform
