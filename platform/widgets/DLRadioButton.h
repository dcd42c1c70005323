#pragma once

#include "platform/uikit/UIButton.h"

#include <memory>
#include <vector>

namespace quil_platform {

// A radio button (DLRadioButton): a button that stays selected once chosen, in a group with its
// other buttons, of which at most one is selected. Selecting one, by code or by a tap, deselects
// the rest of the group. Only a simulated tap sends the button's actions (after selecting it); a
// tap on the selected button keeps it selected.
class DLRadioButton : public UIButton {
public:
    using UIButton::UIButton;

    std::string className() const override { return "DLRadioButton"; }
    static void registerWithLoader();

    // The other buttons of the group, held weakly. Setting them joins every button named to the
    // group, so the group can be set up from any one of its buttons.
    std::vector<std::shared_ptr<DLRadioButton>> otherButtons() const;
    void setOtherButtons(const std::vector<std::shared_ptr<DLRadioButton>>& buttons);

    // The selected button of the group (this one or another); nullptr when none is.
    std::shared_ptr<DLRadioButton> selectedButton();

    // Selecting deselects the other buttons of the group; no actions are sent.
    void setSelected(bool selected) override;
    void simulateTap() override;

private:
    void addToGroup(const std::shared_ptr<DLRadioButton>& button);

    std::vector<std::weak_ptr<DLRadioButton>> otherButtons_;
};

}  // namespace quil_platform
