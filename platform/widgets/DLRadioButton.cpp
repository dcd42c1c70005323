/*
 * Groups radio buttons by having each member keep weak pointers to the others. setOtherButtons
 * makes every named button, and this one, add each of the others to its own list. setSelected then
 * clears the rest of the group through the base-class setter.
 */
#include "platform/widgets/DLRadioButton.h"

#include "platform/uikit/LayoutLoader.h"

namespace quil_platform {

void DLRadioButton::registerWithLoader() { LayoutLoader::registerClass<DLRadioButton>("DLRadioButton"); }

std::vector<std::shared_ptr<DLRadioButton>> DLRadioButton::otherButtons() const {
    std::vector<std::shared_ptr<DLRadioButton>> live;
    // Expired buttons are skipped here but stay in the stored list.
    for (const auto& weak : otherButtons_)
        if (auto button = weak.lock()) live.push_back(std::move(button));
    return live;
}

void DLRadioButton::addToGroup(const std::shared_ptr<DLRadioButton>& button) {
    // Rejects null, the button itself, and buttons already in the live list, so running the setup
    // again adds no duplicates.
    if (!button || button.get() == this) return;
    for (const auto& other : otherButtons())
        if (other == button) return;
    otherButtons_.push_back(button);
}

void DLRadioButton::setOtherButtons(const std::vector<std::shared_ptr<DLRadioButton>>& buttons) {
    otherButtons_.clear();
    // Requires this button to be owned by a shared_ptr, as shared_from_this does.
    auto self = std::static_pointer_cast<DLRadioButton>(shared_from_this());
    std::vector<std::shared_ptr<DLRadioButton>> group = buttons;
    group.push_back(self);
    for (const auto& member : group) {
        if (!member) continue;
        // Every member offers itself every member, and addToGroup drops the self and duplicate
        // entries. For example, A and B passed to C leave each of the three with the other two.
        for (const auto& other : group) member->addToGroup(other);
    }
}

std::shared_ptr<DLRadioButton> DLRadioButton::selectedButton() {
    if (isSelected()) return std::static_pointer_cast<DLRadioButton>(shared_from_this());
    for (const auto& other : otherButtons())
        if (other->isSelected()) return other;
    return nullptr;
}

void DLRadioButton::setSelected(bool selected) {
    UIButton::setSelected(selected);
    if (!selected) return;
    // Calls the base setter directly, so that deselecting the others does not run their override
    // and recurse through the group.
    for (const auto& other : otherButtons()) other->UIButton::setSelected(false);
}

void DLRadioButton::simulateTap() {
    if (!acceptsSimulatedInput()) return;
    // Selects before the base tap sends the actions, so handlers already see the new selection.
    setSelected(true);
    UIButton::simulateTap();
}

}  // namespace quil_platform
