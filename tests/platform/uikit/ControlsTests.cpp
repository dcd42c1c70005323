/*
 * Checks the target-action machinery of UIControl, and the state, title and segment rules of the
 * button, label, segmented control and bar items built on it. RecordingTarget declares named
 * actions that append to a log and keep each sender. A test registers it with addTarget, triggers
 * sendActions or a simulated tap, and compares the log with the order it expects. The tests fix
 * several rules: a target, action and event triple is stored once, and targets are held weakly. An
 * action may drop the control while it is being sent, simulated input fires only on a visible,
 * interactive, enabled control, and setters fire nothing.
 */
#include "platform/uikit/ActionTarget.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIControl.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UISegmentedControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace quil_platform;

namespace {

// Records every action it receives as "<action>" and keeps the senders.
class RecordingTarget : public ActionTarget {
public:
    // Each name becomes a declared action whose handler appends the name to log and the sender to
    // senders, so log follows the order in which the control called the actions; name is captured
    // by value because the actions vector dies when the constructor returns.
    explicit RecordingTarget(std::vector<std::string> actions) {
        for (const auto& name : actions)
            declareAction(name, [this, name](const std::shared_ptr<UIView>& sender) {
                log.push_back(name);
                senders.push_back(sender);
            });
    }
    // Action names in the order they ran; a triple stored twice would show here as a repeated
    // name.
    std::vector<std::string> log;
    // Holds strong pointers, so a test that checks a control is released must clear this first.
    std::vector<std::shared_ptr<UIView>> senders;
};

// A control that targets itself, as a designable text field does for its own events.
class SelfTargetingControl : public UIControl, public ActionTarget {
public:
    // Once this control registers itself as the target of this action, it points at its own
    // object; AControlTargetingItselfIsReleased relies on that not keeping it alive.
    SelfTargetingControl() {
        declareAction("touched", [this](const std::shared_ptr<UIView>&) { ++touches; });
    }
    int touches = 0;
};

// Registers (target, a, valueChanged) twice, b on the same event and a on touchUpInside. One
// valueChanged dispatch must run a then b once each, so the repeat is dropped while triples that
// differ only in action or event stay separate. actions() answers per event, and the control
// passes itself as sender.
TEST(UIControlTargetAction, SameTripleTwiceKeepsOneAndOtherTriplesAreKept) {
    auto control = std::make_shared<UIControl>();
    auto target = std::make_shared<RecordingTarget>(std::vector<std::string>{"a", "b"});
    control->addTarget(target, "a", UIControlEvents::valueChanged);
    control->addTarget(target, "a", UIControlEvents::valueChanged);
    control->addTarget(target, "b", UIControlEvents::valueChanged);
    control->addTarget(target, "a", UIControlEvents::touchUpInside);

    control->sendActions(UIControlEvents::valueChanged);

    EXPECT_EQ(target->log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(control->actions(target, UIControlEvents::valueChanged), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(control->actions(target, UIControlEvents::touchUpInside), (std::vector<std::string>{"a"}));
    ASSERT_EQ(target->senders.size(), 2u);
    EXPECT_EQ(target->senders[0], control);
}

// second is registered before first, and allTargets must return them in that order, so target
// order follows the addTarget calls rather than the order the targets were created.
TEST(UIControlTargetAction, TwoTargetsWithTheSameActionBothRunInRegistrationOrder) {
    auto control = std::make_shared<UIControl>();
    std::vector<std::string> order;
    auto first = std::make_shared<RecordingTarget>(std::vector<std::string>{"go"});
    auto second = std::make_shared<RecordingTarget>(std::vector<std::string>{"go"});
    control->addTarget(second, "go", UIControlEvents::touchUpInside);
    control->addTarget(first, "go", UIControlEvents::touchUpInside);
    control->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(first->log.size(), 1u);
    EXPECT_EQ(second->log.size(), 1u);
    EXPECT_EQ(control->allTargets(), (std::vector<std::shared_ptr<ActionTarget>>{second, first}));
}

// Removing one triple leaves the other action of the same target and event in place;
// removeAllTargets then clears every event, so hasActions reports false.
TEST(UIControlTargetAction, RemoveTargetRemovesOnlyThatTriple) {
    auto control = std::make_shared<UIControl>();
    auto target = std::make_shared<RecordingTarget>(std::vector<std::string>{"a", "b"});
    control->addTarget(target, "a", UIControlEvents::valueChanged);
    control->addTarget(target, "b", UIControlEvents::valueChanged);
    control->removeTarget(target, "a", UIControlEvents::valueChanged);
    control->sendActions(UIControlEvents::valueChanged);
    EXPECT_EQ(target->log, (std::vector<std::string>{"b"}));
    control->removeAllTargets();
    EXPECT_FALSE(control->hasActions(UIControlEvents::valueChanged));
}

// The control owns no reference: dropping the test's only shared_ptr expires the target. After
// that, hasActions, sendActions and allTargets all behave as if it had never been added.
TEST(UIControlTargetAction, TargetsAreHeldWeakly) {
    auto control = std::make_shared<UIControl>();
    auto target = std::make_shared<RecordingTarget>(std::vector<std::string>{"a"});
    std::weak_ptr<RecordingTarget> watch = target;
    control->addTarget(target, "a", UIControlEvents::touchUpInside);
    target.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(control->hasActions(UIControlEvents::touchUpInside));
    control->sendActions(UIControlEvents::touchUpInside);  // nothing to call, no crash
    EXPECT_TRUE(control->allTargets().empty());
}

// Once the first target is freed, the allocator may put the new one at the same address. The fresh
// registration must not be mistaken for the dead one's duplicate, so it still gets exactly one
// call.
TEST(UIControlTargetAction, ANewTargetAtAGoneTargetsAddressIsNotTakenForIt) {
    auto control = std::make_shared<UIControl>();
    auto gone = std::make_shared<RecordingTarget>(std::vector<std::string>{"a"});
    control->addTarget(gone, "a", UIControlEvents::touchUpInside);
    gone.reset();
    auto fresh = std::make_shared<RecordingTarget>(std::vector<std::string>{"a"});
    control->addTarget(fresh, "a", UIControlEvents::touchUpInside);
    control->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(fresh->log.size(), 1u);
}

// static_pointer_cast selects the ActionTarget base of the same object, so the control is its own
// target. Resetting the only outside pointer must still destroy it, which holds only if the
// registration does not own the target.
TEST(UIControlTargetAction, AControlTargetingItselfIsReleased) {
    auto control = std::make_shared<SelfTargetingControl>();
    std::weak_ptr<SelfTargetingControl> watch = control;
    control->addTarget(std::static_pointer_cast<ActionTarget>(control), "touched", UIControlEvents::touchUpInside);
    control->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(control->touches, 1);
    control.reset();
    EXPECT_TRUE(watch.expired());
}

// Removes the sender from its superview, which may hold the sender's last reference.
class RemovingTarget : public ActionTarget {
public:
    // The handler dereferences sender without a check, so it is only fit for controls that pass
    // themselves; when the superview held the last reference, the control is destroyed inside its
    // own dispatch.
    RemovingTarget() {
        declareAction("remove", [](const std::shared_ptr<UIView>& sender) { sender->removeFromSuperview(); });
    }
};

// The first action drops the button's last owner, the test expects the second action to run after
// that, and the button must be gone once the tap returns.
TEST(UIControlTargetAction, AnActionMayReleaseTheControlWhileItIsSent) {
    auto parent = std::make_shared<UIView>();
    auto button = std::make_shared<UIButton>();
    parent->addSubview(button);
    auto remover = std::make_shared<RemovingTarget>();
    auto later = std::make_shared<RecordingTarget>(std::vector<std::string>{"after"});
    button->addTarget(remover, "remove", UIControlEvents::touchUpInside);
    button->addTarget(later, "after", UIControlEvents::touchUpInside);
    std::weak_ptr<UIButton> watch = button;
    button.reset();  // only the superview holds it now

    // lock() yields a temporary shared_ptr that lives until the end of this statement, so the tap
    // starts on a live button.
    watch.lock()->simulateTap();
    // later kept the button as its sender; clearing that strong reference is what lets the expired
    // check below pass.
    later->senders.clear();

    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(parent->subviews().empty());
    EXPECT_EQ(later->log, (std::vector<std::string>{"after"}));
}

// An action name the target never declared ends the process with a message that names the action;
// EXPECT_DEATH runs the dispatch in a child process and matches that message.
TEST(UIControlTargetActionDeathTest, ATargetWithoutTheActionStopsTheProgram) {
    auto control = std::make_shared<UIControl>();
    auto target = std::make_shared<RecordingTarget>(std::vector<std::string>{});
    control->addTarget(target, "missing", UIControlEvents::valueChanged);
    EXPECT_DEATH(control->sendActions(UIControlEvents::valueChanged), "does not respond to action \"missing\"");
}

// Each call adds a flag to those already set, and state() reports one value by precedence; with
// selected, highlighted and disabled all on, it is disabled.
TEST(UIControlState, DisabledWinsOverHighlightedWinsOverSelected) {
    UIControl control;
    EXPECT_EQ(control.state(), UIControlState::normal);
    control.setSelected(true);
    EXPECT_EQ(control.state(), UIControlState::selected);
    control.setHighlighted(true);
    EXPECT_EQ(control.state(), UIControlState::highlighted);
    control.setEnabled(false);
    EXPECT_EQ(control.state(), UIControlState::disabled);
}

// toString and controlEventNamed must be inverses for each listed event, and a name outside the
// set gives nullopt rather than some default event.
TEST(UIControlEventsNames, RoundTrip) {
    for (auto event : {UIControlEvents::touchUpInside, UIControlEvents::valueChanged, UIControlEvents::editingDidBegin,
                       UIControlEvents::editingChanged, UIControlEvents::editingDidEnd,
                       UIControlEvents::editingDidEndOnExit, UIControlEvents::primaryActionTriggered})
        EXPECT_EQ(controlEventNamed(toString(event)), event);
    EXPECT_EQ(controlEventNamed("touchDown"), std::nullopt);
}

// Simulated input: it fires on a plain control and nowhere else.
struct InputCase {
    // Serves as the printed value and as the generated test name, so it may hold only characters
    // gtest accepts in a name.
    const char* name;
    // Applied once to the button and once to the segmented control with the same parent, so a
    // change to the parent is simply made twice.
    std::function<void(UIView& parent, UIControl& control)> prepare;
    bool fires;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes, std::function member
// included.
void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }

class SimulatedInputTest : public testing::TestWithParam<InputCase> {};

// Both controls share one parent and one target; after prepare, a tap and a change to segment 1
// are simulated. When input is blocked, no action is sent and the selection also stays noSegment,
// so the simulated change cannot set the index past the checks.
TEST_P(SimulatedInputTest, ButtonTapAndSegmentChangeFireOnlyWhenTheControlCanReceiveInput) {
    auto parent = std::make_shared<UIView>();
    auto button = std::make_shared<UIButton>();
    auto segments = std::make_shared<UISegmentedControl>(std::vector<std::string>{"one", "two"});
    parent->addSubview(button);
    parent->addSubview(segments);
    auto target = std::make_shared<RecordingTarget>(std::vector<std::string>{"tap", "change"});
    button->addTarget(target, "tap", UIControlEvents::touchUpInside);
    segments->addTarget(target, "change", UIControlEvents::valueChanged);
    GetParam().prepare(*parent, *button);
    GetParam().prepare(*parent, *segments);

    button->simulateTap();
    segments->simulateSegmentChange(1);

    if (GetParam().fires) {
        EXPECT_EQ(target->log, (std::vector<std::string>{"tap", "change"}));
        EXPECT_EQ(segments->selectedSegmentIndex(), 1);
    } else {
        EXPECT_TRUE(target->log.empty());
        EXPECT_EQ(segments->selectedSegmentIndex(), UISegmentedControl::noSegment);
    }
}

// Hiding or turning off interaction on the control or on its parent, and disabling the control,
// each block input; only plain fires. The name generator uses InputCase::name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimulatedInputTest,
    testing::Values(InputCase{"plain", [](UIView&, UIControl&) {}, true},
                    InputCase{"hidden", [](UIView&, UIControl& c) { c.setHidden(true); }, false},
                    InputCase{"hiddenParent", [](UIView& p, UIControl&) { p.setHidden(true); }, false},
                    InputCase{"noInteraction", [](UIView&, UIControl& c) { c.setUserInteractionEnabled(false); }, false},
                    InputCase{"parentNoInteraction", [](UIView& p, UIControl&) { p.setUserInteractionEnabled(false); }, false},
                    InputCase{"disabled", [](UIView&, UIControl& c) { c.setEnabled(false); }, false}),
    [](const testing::TestParamInfo<InputCase>& info) { return info.param.name; });

// Every control and event pair routes to the same action, so an event sent by any setter would
// show in the log; the casts give both pointers the common type the initializer list needs.
TEST(UIControlSetters, SettersFireNoEvents) {
    auto button = std::make_shared<UIButton>();
    auto segments = std::make_shared<UISegmentedControl>(std::vector<std::string>{"one", "two"});
    auto target = std::make_shared<RecordingTarget>(std::vector<std::string>{"any"});
    for (auto event : {UIControlEvents::touchUpInside, UIControlEvents::valueChanged})
        for (UIControl* control : {static_cast<UIControl*>(button.get()), static_cast<UIControl*>(segments.get())})
            control->addTarget(target, "any", event);

    button->setTitle("Go", UIControlState::normal);
    button->setSelected(true);
    button->setEnabled(false);
    segments->setSelectedSegmentIndex(1);
    segments->insertSegment("three", 0);
    segments->setTitle("uno", 0);

    EXPECT_TRUE(target->log.empty());
}

// A state with no title of its own falls back to the normal title. currentTitle follows state(),
// and setting nullopt for a state removes its entry so the fallback shows again. titleColor
// defaults to white and also falls back to normal, and there is no default image.
TEST(UIButtonTest, TitleColourAndImageFallBackToTheNormalState) {
    UIButton button;
    EXPECT_EQ(button.title(UIControlState::normal), std::nullopt);
    button.setTitle("Save", UIControlState::normal);
    button.setTitle("Saving", UIControlState::highlighted);
    EXPECT_EQ(button.title(UIControlState::highlighted), "Saving");
    EXPECT_EQ(button.title(UIControlState::selected), "Save");
    EXPECT_EQ(button.title(UIControlState::disabled), "Save");

    button.setEnabled(false);
    EXPECT_EQ(button.currentTitle(), "Save");
    button.setTitle("Off", UIControlState::disabled);
    EXPECT_EQ(button.currentTitle(), "Off");
    button.setTitle(std::nullopt, UIControlState::disabled);
    EXPECT_EQ(button.currentTitle(), "Save");

    EXPECT_EQ(button.titleColor(UIControlState::selected), UIColor::white());
    button.setTitleColor(UIColor::red(), UIControlState::normal);
    EXPECT_EQ(button.titleColor(UIControlState::selected), UIColor::red());
    EXPECT_EQ(button.image(UIControlState::normal), nullptr);
}

// Registered in the reverse of the expected log, so the order comes from the tap: touchUpInside
// first, then primaryActionTriggered.
TEST(UIButtonTest, TapSendsTouchUpInsideThenPrimaryAction) {
    auto button = std::make_shared<UIButton>();
    auto target = std::make_shared<RecordingTarget>(std::vector<std::string>{"up", "primary"});
    button->addTarget(target, "primary", UIControlEvents::primaryActionTriggered);
    button->addTarget(target, "up", UIControlEvents::touchUpInside);
    button->simulateTap();
    EXPECT_EQ(target->log, (std::vector<std::string>{"up", "primary"}));
}

// Passing nullptr to setTitleFont must leave a font in place; the default font is 15 points.
TEST(UIButtonTest, DefaultsMatchThePlatform) {
    UIButton button;
    EXPECT_EQ(button.contentHorizontalAlignment(), UIControlContentHorizontalAlignment::center);
    EXPECT_EQ(button.titleFont()->pointSize(), 15);
    button.setTitleFont(nullptr);
    ASSERT_NE(button.titleFont(), nullptr);
    EXPECT_EQ(button.className(), "UIButton");
}

// Null inputs reset rather than clear: a nullptr font turns back into a font equal to defaultFont,
// and a nullopt colour turns back into black.
TEST(UILabelTest, DefaultsAndNullResets) {
    UILabel label;
    EXPECT_EQ(label.text(), std::nullopt);
    EXPECT_EQ(label.textAlignment(), NSTextAlignment::natural);
    EXPECT_EQ(label.numberOfLines(), 1);
    EXPECT_TRUE(label.isEnabled());
    EXPECT_EQ(label.textColor(), UIColor::black());
    ASSERT_NE(label.font(), nullptr);
    EXPECT_EQ(label.font()->pointSize(), 17);

    label.setFont(UIFont::boldSystemFont(20));
    label.setFont(nullptr);
    EXPECT_EQ(*label.font(), *UIFont::defaultFont());
    label.setTextColor(UIColor::red());
    label.setTextColor(std::nullopt);
    EXPECT_EQ(label.textColor(), UIColor::black());
    label.setEnabled(false);
    EXPECT_FALSE(label.isEnabled());
}

// Insert indexes are clamped to the range 0 to count, so -3 goes first and 99 goes last.
// Out-of-range reads give nullopt, and an out-of-range setTitle is ignored without adding a
// segment. The selection moves with its segment: an insert at 0 takes 2 to 3, removing 0 takes it
// to 2, and removing the selected segment clears it.
TEST(UISegmentedControlTest, InsertRemoveAndTitles) {
    UISegmentedControl control;
    control.insertSegment("b", 0);
    control.insertSegment("a", -3);  // clamped to the front
    control.insertSegment("c", 99);  // clamped to the end
    ASSERT_EQ(control.numberOfSegments(), 3);
    EXPECT_EQ(control.titleForSegment(0), "a");
    EXPECT_EQ(control.titleForSegment(1), "b");
    EXPECT_EQ(control.titleForSegment(2), "c");
    EXPECT_EQ(control.titleForSegment(3), std::nullopt);
    EXPECT_EQ(control.titleForSegment(-1), std::nullopt);

    control.setTitle("B", 1);
    control.setTitle("ignored", 7);
    EXPECT_EQ(control.titleForSegment(1), "B");
    EXPECT_EQ(control.numberOfSegments(), 3);

    control.setSelectedSegmentIndex(2);
    control.insertSegment("first", 0);
    EXPECT_EQ(control.selectedSegmentIndex(), 3);  // the selected segment moves along
    control.removeSegment(0);
    EXPECT_EQ(control.selectedSegmentIndex(), 2);
    control.removeSegment(2);
    EXPECT_EQ(control.selectedSegmentIndex(), UISegmentedControl::noSegment);
}

// An index without a segment, negative or too large, leaves the selection as it was; noSegment
// itself is accepted and clears it.
TEST(UISegmentedControlTest, SelectionIgnoresIndexesWithoutSegment) {
    UISegmentedControl control(std::vector<std::string>{"a", "b"});
    EXPECT_EQ(control.selectedSegmentIndex(), UISegmentedControl::noSegment);
    control.setSelectedSegmentIndex(5);
    EXPECT_EQ(control.selectedSegmentIndex(), UISegmentedControl::noSegment);
    control.setSelectedSegmentIndex(1);
    control.setSelectedSegmentIndex(-7);
    EXPECT_EQ(control.selectedSegmentIndex(), 1);
    control.setSelectedSegmentIndex(UISegmentedControl::noSegment);
    EXPECT_EQ(control.selectedSegmentIndex(), UISegmentedControl::noSegment);
}

// Of four simulated changes only the first sends valueChanged: repeating 0 changes nothing, and 2
// and -1 lie outside the two segments.
TEST(UISegmentedControlTest, TappingTheSelectedSegmentOrOutsideSendsNothing) {
    auto control = std::make_shared<UISegmentedControl>(std::vector<std::string>{"a", "b"});
    auto target = std::make_shared<RecordingTarget>(std::vector<std::string>{"changed"});
    control->addTarget(target, "changed", UIControlEvents::valueChanged);
    control->simulateSegmentChange(0);
    control->simulateSegmentChange(0);
    control->simulateSegmentChange(2);
    control->simulateSegmentChange(-1);
    EXPECT_EQ(target->log.size(), 1u);
    EXPECT_EQ(control->selectedSegmentIndex(), 0);
}

// Attributes are kept per state with no fallback: normal and selected are independent, highlighted
// stays nullopt, and setting nullopt removes an entry. Background images are keyed by state and
// bar metrics, and divider images by the ordered state pair and metrics, so swapping the pair
// finds nothing.
TEST(UISegmentedControlTest, TitleAttributesAndImagesAreKeptPerState) {
    UISegmentedControl control;
    EXPECT_EQ(control.titleTextAttributes(UIControlState::normal), std::nullopt);
    control.setTitleTextAttributes(UISegmentedControl::TextAttributes{UIColor::gray(), nullptr}, UIControlState::normal);
    control.setTitleTextAttributes(
        UISegmentedControl::TextAttributes{UIColor::rgb255(43, 52, 113), UIFont::systemFont(13)},
        UIControlState::selected);
    ASSERT_TRUE(control.titleTextAttributes(UIControlState::normal));
    EXPECT_EQ(control.titleTextAttributes(UIControlState::normal)->foregroundColor, UIColor::gray());
    EXPECT_EQ(control.titleTextAttributes(UIControlState::normal)->font, nullptr);
    EXPECT_EQ(control.titleTextAttributes(UIControlState::selected)->foregroundColor, UIColor::rgb255(43, 52, 113));
    EXPECT_EQ(control.titleTextAttributes(UIControlState::highlighted), std::nullopt);
    control.setTitleTextAttributes(std::nullopt, UIControlState::normal);
    EXPECT_EQ(control.titleTextAttributes(UIControlState::normal), std::nullopt);

    auto white = UIImage::filledRect(UIColor::white().cgColor(), CGSize{10, 10}, 1);
    control.setBackgroundImage(white, UIControlState::selected, UIBarMetrics::default_);
    control.setDividerImage(white, UIControlState::selected, UIControlState::normal, UIBarMetrics::default_);
    EXPECT_EQ(control.backgroundImage(UIControlState::selected, UIBarMetrics::default_), white);
    EXPECT_EQ(control.backgroundImage(UIControlState::normal, UIBarMetrics::default_), nullptr);
    EXPECT_EQ(control.backgroundImage(UIControlState::selected, UIBarMetrics::compact), nullptr);
    EXPECT_EQ(control.dividerImage(UIControlState::selected, UIControlState::normal, UIBarMetrics::default_), white);
    EXPECT_EQ(control.dividerImage(UIControlState::normal, UIControlState::selected, UIBarMetrics::default_), nullptr);
}

// The item sends its action with a null sender, and a disabled item sends nothing. The last tap
// comes after the weakly held target has died, so it must find no target and do nothing.
TEST(UIBarButtonItemTest, TapRunsTheActionOnItsLiveEnabledTarget) {
    auto target = std::make_shared<RecordingTarget>(std::vector<std::string>{"backPressWithSender:"});
    auto item = std::make_shared<UIBarButtonItem>(std::shared_ptr<UIImage>(), UIBarButtonItemStyle::plain, target,
                                                  "backPressWithSender:");
    item->simulateTap();
    ASSERT_EQ(target->log.size(), 1u);
    EXPECT_EQ(target->senders[0], nullptr);

    item->setEnabled(false);
    item->simulateTap();
    EXPECT_EQ(target->log.size(), 1u);

    item->setEnabled(true);
    std::weak_ptr<RecordingTarget> watch = target;
    target.reset();
    EXPECT_TRUE(watch.expired());  // the item holds its target weakly
    item->simulateTap();
}

// A bar button item may be built with a null target; the navigation item returns what was set, and
// nullptr for an item never set.
TEST(UINavigationItemTest, HoldsTitleAndBarButtons) {
    UINavigationItem item;
    EXPECT_EQ(item.title(), std::nullopt);
    EXPECT_FALSE(item.hidesBackButton());
    auto back = std::make_shared<UIBarButtonItem>(std::optional<std::string>("Back"), UIBarButtonItemStyle::done,
                                                  nullptr, "back");
    item.setLeftBarButtonItem(back);
    item.setTitle("Health");
    item.setHidesBackButton(true);
    EXPECT_EQ(item.leftBarButtonItem(), back);
    EXPECT_EQ(item.rightBarButtonItem(), nullptr);
    EXPECT_EQ(item.title(), "Health");
    EXPECT_EQ(back->title(), "Back");
    EXPECT_EQ(back->style(), UIBarButtonItemStyle::done);
    back->simulateTap();  // no target: nothing happens
}

}  // namespace
