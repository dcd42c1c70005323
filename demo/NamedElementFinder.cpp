/*
 * Resolves "@NAME[:K]" references to views. parse splits the text into a name and a one-based
 * ordinal. find gathers matches depth-first over the screen's own views, where a table or
 * collection view may itself match but is not entered, and then inside each row or item cell of
 * the printed snapshot that still exists. A view matches when its layout outlet is NAME or when it
 * is a control with NAME registered for touch-up-inside or value-changed.
 */
#include "demo/NamedElementFinder.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UIControl.h"
#include "platform/uikit/UITableView.h"

#include <algorithm>
#include <cctype>

namespace demo {

namespace {

bool isListView(const UIView& view) {
    return dynamic_cast<const UITableView*>(&view) != nullptr || dynamic_cast<const UICollectionView*>(&view) != nullptr;
}

bool hasTouchAction(const UIView& view, const std::string& name) {
    const auto* control = dynamic_cast<const UIControl*>(&view);
    if (control == nullptr) return false;
    for (const auto& target : control->allTargets())
        for (const auto event : {UIControlEvents::touchUpInside, UIControlEvents::valueChanged}) {
            const auto actions = control->actions(target, event);
            if (std::find(actions.begin(), actions.end(), name) != actions.end()) return true;
        }
    return false;
}

bool isIdentifier(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

std::optional<NamedElementFinder::Reference> NamedElementFinder::parse(const std::string& argument) {
    if (argument.size() < 2 || argument.front() != '@') return std::nullopt;
    Reference reference;
    const auto colon = argument.find(':');
    // The name runs from after '@' to the first colon. For example "@cityBtnPressed:2" gives name
    // "cityBtnPressed" and ordinal 2, while "@a:b:c" leaves "b:c" as the ordinal and is refused.
    reference.name = argument.substr(1, colon == std::string::npos ? std::string::npos : colon - 1);
    if (!isIdentifier(reference.name)) return std::nullopt;
    if (colon == std::string::npos) return reference;
    const std::string ordinal = argument.substr(colon + 1);
    // At most four digits keeps stoi within range; a zero, such as "@x:0", is refused below.
    if (ordinal.empty() || ordinal.size() > 4 ||
        !std::all_of(ordinal.begin(), ordinal.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    reference.ordinal = std::stoi(ordinal);
    if (reference.ordinal < 1) return std::nullopt;
    return reference;
}

bool NamedElementFinder::isNamed(const UIView& view, const std::string& name) {
    return LayoutLoader::outletName(view) == name || hasTouchAction(view, name);
}

void NamedElementFinder::collect(const UIView& view, const std::string& name, bool skipLists,
                                 std::vector<std::shared_ptr<UIView>>& found) {
    for (const auto& child : view.subviews()) {
        if (isNamed(*child, name)) found.push_back(child);
        // The child is tested before being skipped, so a list view can be named itself while its
        // cells are reached only through the printed elements.
        if (skipLists && isListView(*child)) continue;
        collect(*child, name, skipLists, found);
    }
}

std::vector<std::shared_ptr<UIView>> NamedElementFinder::find(const UIView& screenView, const ScreenSnapshot& printed,
                                                              const std::string& name) {
    std::vector<std::shared_ptr<UIView>> found;
    collect(screenView, name, true, found);
    for (const auto& element : printed.elements) {
        if (element.kind != ScreenElement::Kind::row && element.kind != ScreenElement::Kind::item) continue;
        // A cell whose view has since been released is skipped; within a cell, nested lists are
        // entered as well.
        if (auto cell = element.view.lock()) collect(*cell, name, false, found);
    }
    return found;
}

}  // namespace demo
