/*
 * Tests radio buttons grouped through the first button's list of others. A tap selects only the
 * tapped button, then sends touchUpInside to a recorder. Selecting in code keeps the group
 * exclusive without sending anything, and disabled or hidden buttons ignore taps. A released
 * button drops out of the group, and the layout loader builds one by class name.
 */
#include "platform/uikit/ActionTarget.h"
#include "platform/uikit/LayoutLoader.h"
#include "platform/widgets/DLRadioButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace quil_platform;

namespace {

// Records the tags of the buttons that sent "pressed".
class Recorder : public ActionTarget {
public:
    Recorder() {
        declareAction("pressed", [this](const std::shared_ptr<UIView>& sender) { tags.push_back(sender->tag()); });
    }
    std::vector<int> tags;
};

// Builds count buttons tagged by their index, all sending "pressed" to one shared recorder; count
// must be at least one, since buttons[0] is indexed.
struct Group {
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::vector<std::shared_ptr<DLRadioButton>> buttons;

    explicit Group(int count) {
        for (int tag = 0; tag < count; ++tag) {
            auto button = std::make_shared<DLRadioButton>();
            button->setTag(tag);
            button->addTarget(recorder, "pressed", UIControlEvents::touchUpInside);
            buttons.push_back(button);
        }
        // The group is set up from its first button only.
        buttons[0]->setOtherButtons({buttons.begin() + 1, buttons.end()});
    }
    // Each button's selected state in tag order, for comparing against an expected vector.
    std::vector<bool> selection() const {
        std::vector<bool> selected;
        for (const auto& button : buttons) selected.push_back(button->isSelected());
        return selected;
    }
};

TEST(DLRadioButton, ATapSelectsItsButtonAloneThenSendsTheAction) {
    Group group(3);
    group.buttons[2]->simulateTap();
    EXPECT_EQ(group.selection(), (std::vector<bool>{false, false, true}));
    group.buttons[1]->simulateTap();
    EXPECT_EQ(group.selection(), (std::vector<bool>{false, true, false}));
    group.buttons[1]->simulateTap();  // the selected one stays selected
    EXPECT_EQ(group.selection(), (std::vector<bool>{false, true, false}));
    // Three taps send three actions, including the repeat tap on the already selected button.
    EXPECT_EQ(group.recorder->tags, (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(group.buttons[0]->selectedButton(), group.buttons[1]);
}

TEST(DLRadioButton, SelectingInCodeKeepsTheGroupExclusiveAndSendsNothing) {
    Group group(3);
    group.buttons[0]->setSelected(true);
    group.buttons[2]->setSelected(true);
    EXPECT_EQ(group.selection(), (std::vector<bool>{false, false, true}));
    group.buttons[2]->setSelected(false);
    EXPECT_EQ(group.selection(), (std::vector<bool>{false, false, false}));
    // Deselecting the only selected button leaves the group with no selection, as seen from any
    // member.
    EXPECT_FALSE(group.buttons[1]->selectedButton());
    EXPECT_TRUE(group.recorder->tags.empty());
}

TEST(DLRadioButton, ADisabledOrHiddenButtonTakesNoTap) {
    Group group(2);
    // Button 0 is selected first, so the test can see that the ignored taps left the selection
    // alone.
    group.buttons[0]->setSelected(true);
    group.buttons[1]->setEnabled(false);
    group.buttons[1]->simulateTap();
    group.buttons[1]->setEnabled(true);
    group.buttons[1]->setHidden(true);
    group.buttons[1]->simulateTap();
    EXPECT_EQ(group.selection(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(group.recorder->tags.empty());
}

TEST(DLRadioButton, AReleasedButtonLeavesTheGroup) {
    Group group(3);
    // Dropping the test's reference releases button 1, so the first button's list of others
    // shrinks from two to one.
    group.buttons[1].reset();
    EXPECT_EQ(group.buttons[0]->otherButtons().size(), 1u);
    group.buttons[2]->simulateTap();
    EXPECT_FALSE(group.buttons[0]->isSelected());
    EXPECT_EQ(group.buttons[0]->selectedButton(), group.buttons[2]);
}

TEST(DLRadioButton, LayoutFilesNameTheClass) {
    DLRadioButton::registerWithLoader();
    auto view = LayoutLoader::loadFromText(
        R"({"class": "X", "root": {"class": "DLRadioButton", "frame": [0, 0, 100, 30],
            "attributes": [["title", "Package"], ["selected", true]]}})",
        "X", nullptr);
    auto button = std::dynamic_pointer_cast<DLRadioButton>(view);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isSelected());
    EXPECT_EQ(button->currentTitle(), "Package");
}

}  // namespace
