/*
 * Tests the text field's editing flow by sending delegate calls and control events into one shared
 * Journal, so each test compares their exact order against an expected list. The TextFieldTest
 * fixture connects a JournalDelegate and a JournalTarget to a 200 by 40 field for three editing
 * events. Simulated typing, pasting, Return and deletion then drive the field, and the journal
 * shows when the delegate is asked and when each event fires. Further tests cover input blocked by
 * visibility or interaction settings, weak delegate ownership, delegate connection through a
 * layout owner, overlay views and default values.
 */
#include "platform/uikit/ActionTarget.h"
#include "platform/uikit/NibOwner.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/uikit/UITextView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace quil_platform;

namespace {

// One journal of delegate calls and control events, in the order they happen.
using Journal = std::vector<std::string>;

// Each override records its call before it answers. The public flags let a test refuse beginning,
// ending or Return. The rejected string lets it refuse one exact replacement.
class JournalDelegate : public UITextFieldDelegate {
public:
    explicit JournalDelegate(Journal& journal) : journal_(journal) {}

    bool textFieldShouldBeginEditing(const std::shared_ptr<UITextField>&) override {
        journal_.push_back("shouldBegin");
        return allowBegin;
    }
    void textFieldDidBeginEditing(const std::shared_ptr<UITextField>&) override { journal_.push_back("didBegin"); }
    bool textFieldShouldEndEditing(const std::shared_ptr<UITextField>&) override {
        journal_.push_back("shouldEnd");
        return allowEnd;
    }
    void textFieldDidEndEditing(const std::shared_ptr<UITextField>&) override { journal_.push_back("didEnd"); }
    bool shouldChangeCharactersIn(const std::shared_ptr<UITextField>& field, NSRange range,
                                  const std::string& replacement) override {
        // The entry records the range as location+length and the field's text before the change,
        // so tests can check the byte offsets the field asks about.
        journal_.push_back("shouldChange " + std::to_string(range.location) + "+" + std::to_string(range.length) +
                           " '" + replacement + "' in '" + field->text() + "'");
        // Only a replacement equal to rejected is refused. With the default "#", typing "a#b"
        // refuses only the middle character.
        return replacement != rejected;
    }
    bool textFieldShouldReturn(const std::shared_ptr<UITextField>&) override {
        journal_.push_back("shouldReturn");
        return allowReturn;
    }

    bool allowBegin = true;
    bool allowEnd = true;
    bool allowReturn = true;
    std::string rejected = "#";

private:
    // This is a reference, so the journal must outlive the delegate.
    Journal& journal_;
};

// Registers one action per event name, and each action appends its name. editingChanged also
// appends the field's text as it is when the event fires, which shows the edit has already been
// applied.
class JournalTarget : public ActionTarget {
public:
    explicit JournalTarget(Journal& journal) {
        for (const char* event : {"editingDidBegin", "editingChanged", "editingDidEnd", "editingDidEndOnExit"}) {
            const std::string name = event;
            // name is captured by value because the local is rebuilt on each loop iteration and is
            // gone before the action runs. journal is captured by reference, so the caller's
            // journal must outlive the target.
            declareAction(name, [&journal, name](const std::shared_ptr<UIView>& sender) {
                auto field = std::dynamic_pointer_cast<UITextField>(sender);
                // The conditional operator evaluates only the chosen branch, so field is
                // dereferenced only for editingChanged.
                journal.push_back(name + (name == "editingChanged" ? " '" + field->text() + "'" : ""));
            });
        }
    }
};

class TextFieldTest : public testing::Test {
protected:
    // editingDidEndOnExit is left out on purpose and added only by the Return tests, because a
    // target for that event changes what Return does.
    void SetUp() override {
        field = std::make_shared<UITextField>(CGRect(0, 0, 200, 40));
        delegate = std::make_shared<JournalDelegate>(journal);
        target = std::make_shared<JournalTarget>(journal);
        field->setDelegate(delegate);
        for (auto event : {UIControlEvents::editingDidBegin, UIControlEvents::editingChanged,
                           UIControlEvents::editingDidEnd})
            field->addTarget(target, toString(event), event);
    }
    // Only one field edits at a time (see OnlyOneFieldEditsAtATime), so a field left editing here
    // would otherwise be ended by another field beginning to edit later.
    void TearDown() override { field->resignFirstResponder(); }

    // Declared before delegate and target, so it is built first and destroyed last, outliving the
    // references they hold.
    Journal journal;
    std::shared_ptr<UITextField> field;
    std::shared_ptr<JournalDelegate> delegate;
    std::shared_ptr<JournalTarget> target;
};

TEST_F(TextFieldTest, TypingBeginsEditingAndAsksBeforeEachCharacter) {
    field->simulateTyping("ab");
    // Typing into a field that is not editing first runs the begin sequence. Each character is
    // then asked at location equal to the current text length with length 0, and editingChanged
    // reports the text after the insertion.
    EXPECT_EQ(journal, (Journal{"shouldBegin", "didBegin", "editingDidBegin", "shouldChange 0+0 'a' in ''",
                                "editingChanged 'a'", "shouldChange 1+0 'b' in 'a'", "editingChanged 'ab'"}));
    EXPECT_EQ(field->text(), "ab");
    EXPECT_TRUE(field->isFirstResponder());
}

TEST_F(TextFieldTest, ACharacterIsAGraphemeClusterAndRangesCountBytes) {
    // "e" + combining acute, then an Arabic letter (two bytes each in UTF-8).
    field->simulateTyping("e\xCC\x81\xD8\xA8");
    EXPECT_EQ(field->text(), "e\xCC\x81\xD8\xA8");
    // Indices 0 to 2 hold the begin entries, so index 3 is the first question. The second cluster
    // starts at location 3: one byte for "e" plus two for the combining mark.
    EXPECT_EQ(journal[3], "shouldChange 0+0 'e\xCC\x81' in ''");
    EXPECT_EQ(journal[5], "shouldChange 3+0 '\xD8\xA8' in 'e\xCC\x81'");
    journal.clear();
    field->simulateDeleteBackward();
    // Deleting backward removes the whole last cluster, so the range is 3+2 rather than one byte.
    EXPECT_EQ(journal, (Journal{"shouldChange 3+2 '' in 'e\xCC\x81\xD8\xA8'", "editingChanged 'e\xCC\x81'"}));
}

// The delegate refuses "#", so no text or editingChanged comes from it. Only 'a' and 'ab' are
// reported, and 'b' is inserted at location 1.
TEST_F(TextFieldTest, ARefusedCharacterChangesNothingAndSendsNothing) {
    field->simulateTyping("a#b");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "editingChanged 'ab'"), 1);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& s) { return s.rfind("editingChanged", 0) == 0; }),
              2);
}

// setText sends nothing, so the journal holds only what the paste causes. The paste is a single
// question for the whole string at location 1, after "x".
TEST_F(TextFieldTest, PasteIsOneEdit) {
    field->setText("x");
    field->simulatePaste("hello");
    EXPECT_EQ(field->text(), "xhello");
    EXPECT_EQ(journal, (Journal{"shouldBegin", "didBegin", "editingDidBegin", "shouldChange 1+0 'hello' in 'x'",
                                "editingChanged 'xhello'"}));
}

TEST_F(TextFieldTest, ReturnAsksTheDelegateThenSendsEditingDidEndOnExit) {
    field->addTarget(target, "editingDidEndOnExit", UIControlEvents::editingDidEndOnExit);
    field->simulateBeginEditing();
    // Clearing drops the begin entries so that only what Return causes is compared.
    journal.clear();
    field->simulateReturnKey();
    // A target for the exit event makes Return end editing, as on the platform.
    EXPECT_EQ(journal, (Journal{"shouldReturn", "editingDidEndOnExit", "shouldEnd", "didEnd", "editingDidEnd"}));
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(TextFieldTest, ReturnRefusedByTheDelegateSendsNothing) {
    field->addTarget(target, "editingDidEndOnExit", UIControlEvents::editingDidEndOnExit);
    delegate->allowReturn = false;
    field->simulateBeginEditing();
    journal.clear();
    field->simulateReturnKey();
    EXPECT_EQ(journal, (Journal{"shouldReturn"}));
    EXPECT_TRUE(field->isFirstResponder());
}

// Without an exit target, Return on a field that is not editing first begins editing. The field
// then stays first responder, even though the delegate answered true.
TEST_F(TextFieldTest, ReturnWithoutExitTargetKeepsEditingUnlessTheDelegateResigns) {
    field->simulateReturnKey();
    EXPECT_EQ(journal, (Journal{"shouldBegin", "didBegin", "editingDidBegin", "shouldReturn"}));
    EXPECT_TRUE(field->isFirstResponder());
}

// The search screens' delegate: Return gives up the keyboard.
class ResigningDelegate : public UITextFieldDelegate {
public:
    // The delegate resigns the field itself inside the Return callback. With no exit target, this
    // is the only thing that ends editing in the next test. returns counts the calls.
    bool textFieldShouldReturn(const std::shared_ptr<UITextField>& field) override {
        field->resignFirstResponder();
        ++returns;
        return true;
    }
    int returns = 0;
};

TEST(TextFieldReturn, ADelegateThatResignsOnReturnEndsEditing) {
    auto field = std::make_shared<UITextField>();
    auto delegate = std::make_shared<ResigningDelegate>();
    field->setDelegate(delegate);
    field->simulateTyping("query");
    field->simulateReturnKey();
    EXPECT_EQ(delegate->returns, 1);
    EXPECT_FALSE(field->isFirstResponder());
}

// The first resign is refused by shouldEnd, which logs one shouldEnd and keeps editing. The second
// attempt asks again and then runs didEnd and editingDidEnd, giving two shouldEnd entries in
// total.
TEST_F(TextFieldTest, EndingEditingAsksTheDelegateAndMayBeRefused) {
    field->simulateBeginEditing();
    journal.clear();
    delegate->allowEnd = false;
    EXPECT_FALSE(field->resignFirstResponder());
    EXPECT_TRUE(field->isFirstResponder());
    delegate->allowEnd = true;
    field->simulateEndEditing();
    EXPECT_EQ(journal, (Journal{"shouldEnd", "shouldEnd", "didEnd", "editingDidEnd"}));
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_TRUE(field->resignFirstResponder());  // not editing: nothing to ask
}

// A refused shouldBegin stops the whole typing run: no character is asked about and the text stays
// empty.
TEST_F(TextFieldTest, ARefusedBeginningBlocksTyping) {
    delegate->allowBegin = false;
    field->simulateTyping("abc");
    EXPECT_EQ(journal, (Journal{"shouldBegin"}));
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(TextFieldTest, OnlyOneFieldEditsAtATime) {
    auto other = std::make_shared<UITextField>();
    field->simulateBeginEditing();
    journal.clear();
    // other has no delegate or target, so the journal shows only the end sequence of the fixture's
    // field. That sequence is caused by other beginning to edit.
    other->simulateTyping("x");
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_TRUE(other->isFirstResponder());
    EXPECT_EQ(journal, (Journal{"shouldEnd", "didEnd", "editingDidEnd"}));
    // TearDown resigns only field, so other is resigned here.
    other->resignFirstResponder();
}

TEST_F(TextFieldTest, SettersSendNothing) {
    field->setText("typed in code");
    field->setPlaceholder("Search");
    field->setEnabled(true);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(field->text(), "typed in code");
}

// name is used by PrintTo and as the generated test-name suffix. prepare puts the field, or its
// parent, into a state that must block input.
struct BlockedCase {
    const char* name;
    std::function<void(UIView& parent, UITextField& field)> prepare;
};

// gtest finds this overload by argument-dependent lookup and prints the case name instead of the
// raw bytes of the std::function.
void PrintTo(const BlockedCase& c, std::ostream* out) { *out << c.name; }

class BlockedInputTest : public testing::TestWithParam<BlockedCase> {};

TEST_P(BlockedInputTest, NoSimulatedInputReachesTheField) {
    Journal journal;
    auto parent = std::make_shared<UIView>();
    auto field = std::make_shared<UITextField>();
    auto delegate = std::make_shared<JournalDelegate>(journal);
    auto target = std::make_shared<JournalTarget>(journal);
    // The field gets a parent so that the hiddenParent case can hide an ancestor rather than the
    // field.
    parent->addSubview(field);
    field->setDelegate(delegate);
    field->addTarget(target, "editingChanged", UIControlEvents::editingChanged);
    GetParam().prepare(*parent, *field);

    field->simulateBeginEditing();
    field->simulateTyping("abc");
    field->simulatePaste("abc");
    field->simulateReturnKey();

    // An empty journal means the delegate was not even asked shouldBegin. Blocking takes effect
    // before any delegate question.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_FALSE(field->becomeFirstResponder());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockedInputTest,
    testing::Values(BlockedCase{"hidden", [](UIView&, UITextField& f) { f.setHidden(true); }},
                    BlockedCase{"hiddenParent", [](UIView& p, UITextField&) { p.setHidden(true); }},
                    BlockedCase{"noInteraction", [](UIView&, UITextField& f) { f.setUserInteractionEnabled(false); }},
                    BlockedCase{"disabled", [](UIView&, UITextField& f) { f.setEnabled(false); }}),
    [](const testing::TestParamInfo<BlockedCase>& info) { return info.param.name; });

TEST(TextFieldDelegateTest, TheDelegateIsHeldWeakly) {
    auto field = std::make_shared<UITextField>();
    Journal journal;
    auto delegate = std::make_shared<JournalDelegate>(journal);
    field->setDelegate(delegate);
    // This was the only strong reference, so the delegate is destroyed here. delegate() returning
    // null shows that the field kept only a weak reference.
    delegate.reset();
    EXPECT_EQ(field->delegate(), nullptr);
    field->simulateTyping("ok");  // defaults apply without a delegate
    EXPECT_EQ(field->text(), "ok");
    field->resignFirstResponder();
}

// A screen that owns a layout file and serves as a field's delegate.
class SearchScreen : public NibOwner, public UITextFieldDelegate, public std::enable_shared_from_this<SearchScreen> {
public:
    std::string ownerClassName() const override { return "SearchScreen"; }
    // shared_from_this requires the object to already be owned by a shared_ptr, which is why the
    // test builds it with make_shared.
    std::shared_ptr<NibOwner> sharedOwner() override { return shared_from_this(); }
};

class PlainOwner : public NibOwner, public std::enable_shared_from_this<PlainOwner> {
public:
    std::string ownerClassName() const override { return "PlainOwner"; }
    std::shared_ptr<NibOwner> sharedOwner() override { return shared_from_this(); }
};

// connectToOwner succeeds only for the "delegate" outlet, and only when the owner is also a
// UITextFieldDelegate. The stored delegate is the same object seen through its delegate base.
// PlainOwner is refused.
TEST(TextFieldDelegateTest, ConnectsToAnOwnerThatIsADelegate) {
    auto field = std::make_shared<UITextField>();
    auto screen = std::make_shared<SearchScreen>();
    EXPECT_TRUE(field->connectToOwner("delegate", screen->sharedOwner()));
    EXPECT_EQ(field->delegate(), std::static_pointer_cast<UITextFieldDelegate>(screen));
    EXPECT_FALSE(field->connectToOwner("dataSource", screen->sharedOwner()));
    auto plain = std::make_shared<PlainOwner>();
    EXPECT_FALSE(field->connectToOwner("delegate", plain->sharedOwner()));
}

TEST(TextFieldOverlayTest, LeftViewShowsByItsModeAndInsetsTheText) {
    auto field = std::make_shared<UITextField>(CGRect(0, 0, 200, 40));
    auto spacer = std::make_shared<UIView>(CGRect(0, 0, 15, 40));
    // A single view set as both left and right view is only ever placed once, because leftViewMode
    // is always while rightViewMode stays never.
    field->setLeftView(spacer);
    field->setRightView(spacer);  // the same spacer as both, as designable fields do
    EXPECT_EQ(field->leftViewMode(), UITextFieldViewMode::never);
    EXPECT_EQ(field->rightViewMode(), UITextFieldViewMode::never);
    EXPECT_FALSE(field->isLeftViewVisible());

    field->setLeftViewMode(UITextFieldViewMode::always);
    field->layoutIfNeeded();
    EXPECT_TRUE(field->isLeftViewVisible());
    EXPECT_FALSE(field->isRightViewVisible());
    EXPECT_EQ(spacer->superview(), field);
    EXPECT_EQ(spacer->frame(), CGRect(0, 0, 15, 40));
    // The spacer sits at x 0 with width 15, so the text rect starts at 15 and keeps 200 - 15 = 185
    // of the width.
    EXPECT_EQ(field->textRect(), CGRect(15, 0, 185, 40));
}

TEST(TextFieldOverlayTest, WhileEditingModesFollowTheEditingState) {
    auto field = std::make_shared<UITextField>(CGRect(0, 0, 100, 30));
    auto clear = std::make_shared<UIView>(CGRect(0, 0, 20, 20));
    field->setRightView(clear);
    field->setRightViewMode(UITextFieldViewMode::whileEditing);
    // With mode whileEditing, the right view is added only during a layout pass while the field is
    // editing. That is why layoutIfNeeded follows each state change.
    field->layoutIfNeeded();
    EXPECT_EQ(clear->superview(), nullptr);
    field->simulateBeginEditing();
    field->layoutIfNeeded();
    EXPECT_EQ(clear->superview(), field);
    // The right view is pinned to the right edge and centered vertically: x = 100 - 20 = 80, y =
    // (30 - 20) / 2 = 5.
    EXPECT_EQ(clear->frame(), CGRect(80, 5, 20, 20));
    field->simulateEndEditing();
    field->layoutIfNeeded();
    EXPECT_EQ(clear->superview(), nullptr);
}

TEST(TextFieldDefaults, MatchThePlatform) {
    UITextField field;
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(field.placeholder(), std::nullopt);
    EXPECT_EQ(field.textAlignment(), NSTextAlignment::natural);
    EXPECT_EQ(field.borderStyle(), UITextBorderStyle::none);
    EXPECT_EQ(field.clearButtonMode(), UITextFieldViewMode::never);
    EXPECT_EQ(field.keyboardType(), UIKeyboardType::default_);
    EXPECT_EQ(field.textColor(), UIColor::black());
    EXPECT_EQ(field.font()->pointSize(), 17);
    EXPECT_EQ(field.className(), "UITextField");

    UITextView view;
    EXPECT_EQ(view.text(), "");
    EXPECT_TRUE(view.isEditable());
    // Setting a null font on the text view still leaves a font afterwards.
    view.setFont(nullptr);
    EXPECT_NE(view.font(), nullptr);
    EXPECT_EQ(view.className(), "UITextView");
}

}  // namespace
