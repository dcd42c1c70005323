/*
 * Tests a text field that filters a list of item titles by the typed text and shows the matches as
 * rows. The list is laid over the root view, just below the field. The fixture places the field
 * inside a container inside a root view and gives it four titles. Edits, deletions and new items
 * refilter the list. An empty text, no match, the end of editing or a pick hides it. A pick either
 * fills the field with the title or goes to a selection handler, and the list leaves along with
 * the field.
 */
#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/widgets/SearchTextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace quil_platform;

namespace {

class SearchTextFieldTest : public testing::Test {
protected:
    void SetUp() override {
        screen_->addSubview(container_);
        container_->addSubview(field_);
        field_->filterStrings({"Royal Halls", "Nile Palace", "Royal Touch Events", "Bloom House"});
    }

    std::vector<std::string> shownTitles() const {
        std::vector<std::string> titles;
        // A row without text counts as an empty title.
        for (const auto& row : field_->resultRows()) titles.push_back(row->text().value_or(""));
        return titles;
    }

    std::shared_ptr<UIView> screen_ = std::make_shared<UIView>(CGRect(0, 0, 375, 812));
    std::shared_ptr<UIView> container_ = std::make_shared<UIView>(CGRect(0, 100, 375, 600));
    // The field sits at y 180 inside a container at y 100, so its bottom is at 100 + 180 + 52 =
    // 332 in the root view.
    std::shared_ptr<SearchTextField> field_ = SearchTextField::make(CGRect(16, 180, 343, 52));
};

TEST_F(SearchTextFieldTest, EachEditShowsTheItemsContainingTheTextBelowTheField) {
    struct Step {
        const char* typed;  // appended, or "<" to delete the last character
        std::vector<std::string> shown;
    };
    // The text builds up as "r", "rO", "rOyal h" and "rOyal hx", then goes back to "rOyal h".
    const std::vector<Step> steps = {
        {"r", {"Royal Halls", "Royal Touch Events"}},
        {"O", {"Royal Halls", "Royal Touch Events"}},  // ASCII letters match in either case
        {"yal h", {"Royal Halls"}},
        {"x", {}},                                      // no match hides the list
        {"<", {"Royal Halls"}},
    };
    for (const auto& step : steps) {
        if (std::string(step.typed) == "<")
            field_->simulateDeleteBackward();
        else
            field_->simulateTyping(step.typed);
        EXPECT_EQ(shownTitles(), step.shown) << "after \"" << field_->text() << "\"";
        EXPECT_EQ(field_->isShowingResults(), !step.shown.empty()) << field_->text();
    }
    ASSERT_TRUE(field_->isShowingResults());
    // The list's superview is the root view, not the field's container.
    EXPECT_EQ(field_->resultRows().front()->superview()->superview(), screen_) << "the list is over the root view";
    // The list starts at the field's left edge (16) and bottom (332). It has the field's width of
    // 343 and the height of one 30-point row.
    EXPECT_EQ(field_->resultRows().front()->superview()->frame(), CGRect(16, 332, 343, 30));

    // "rOyal h" has seven characters, so seven deletions empty the field.
    for (int i = 0; i < 7; ++i) field_->simulateDeleteBackward();
    EXPECT_EQ(field_->text(), "");
    EXPECT_FALSE(field_->isShowingResults()) << "an empty text suggests nothing";
    EXPECT_TRUE(field_->filteredResults().empty());
}

TEST_F(SearchTextFieldTest, TheListTakesTheThemeWhenItShows) {
    field_->theme = SearchTextFieldTheme::darkTheme();
    field_->theme.bgColor = UIColor::rgb255(42, 52, 115);
    field_->theme.cellHeight = 40;
    field_->simulateTyping("l");
    // "l" occurs in all four titles.
    ASSERT_EQ(field_->resultRows().size(), 4u);
    const auto& list = field_->resultRows().front()->superview();
    EXPECT_EQ(list->backgroundColor(), UIColor::rgb255(42, 52, 115));
    // Four rows of 40 points make 160, and the fourth row starts at 3 × 40 = 120.
    EXPECT_EQ(list->frame().height(), 160);
    EXPECT_EQ(field_->resultRows()[3]->frame(), CGRect(0, 120, 343, 40));
    EXPECT_EQ(field_->resultRows()[3]->textColor(), UIColor::white());
    // Rows in the dark theme use the same font as rows in the light theme.
    EXPECT_EQ(*field_->resultRows()[3]->font(), *SearchTextFieldTheme::lightTheme().font);
}

TEST_F(SearchTextFieldTest, PickingASuggestionRunsTheHandlerOrFillsTheFieldAndHidesTheList) {
    std::vector<std::pair<std::vector<std::string>, int>> handled;
    field_->simulateTyping("royal");
    // "royal" matches two titles, so only positions 0 and 1 can be picked.
    EXPECT_FALSE(field_->simulatePickResult(2)) << "no third match";
    EXPECT_FALSE(field_->simulatePickResult(-1));

    // Without a handler the title goes into the field.
    ASSERT_TRUE(field_->simulatePickResult(1));
    EXPECT_EQ(field_->text(), "Royal Touch Events");
    EXPECT_FALSE(field_->isShowingResults());
    EXPECT_FALSE(field_->simulatePickResult(0)) << "a hidden list cannot be picked from";

    field_->itemSelectionHandler = [&handled](const std::vector<SearchTextFieldItem>& items, int position) {
        std::vector<std::string> titles;
        for (const auto& item : items) titles.push_back(item.title);
        handled.emplace_back(titles, position);
    };
    // Deleting the last "s" leaves "Royal Touch Event". That text matches one title, so the list
    // shows again.
    field_->simulateDeleteBackward();
    ASSERT_TRUE(field_->isShowingResults());
    ASSERT_TRUE(field_->simulatePickResult(0));
    ASSERT_EQ(handled.size(), 1u);
    // The handler receives the filtered items rather than all four, and the position within them.
    EXPECT_EQ(handled[0].first, std::vector<std::string>{"Royal Touch Events"});
    EXPECT_EQ(handled[0].second, 0);
    EXPECT_EQ(field_->text(), "Royal Touch Event") << "the handler decides what the field shows";
    EXPECT_FALSE(field_->isShowingResults());
}

TEST_F(SearchTextFieldTest, TheListLeavesWithTheEditingAndWithTheField) {
    field_->simulateTyping("a");
    ASSERT_TRUE(field_->isShowingResults());
    field_->simulateEndEditing();
    EXPECT_FALSE(field_->isShowingResults());

    // New items while the list shows are filtered at once.
    field_->simulateTyping("l");
    // "al" occurs in three titles but not in "Bloom House".
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"Royal Halls", "Nile Palace", "Royal Touch Events"}))
        << "the text is now \"al\"";
    // Replacing the items while the list shows refilters them against "al" at once.
    field_->filterStrings({"Hall of Fame"});
    EXPECT_EQ(shownTitles(), std::vector<std::string>{"Hall of Fame"});

    const std::size_t withList = screen_->subviews().size();
    field_->removeFromSuperview();
    field_.reset();
    // The field itself sits in the container, so the one view that leaves the root view is the
    // list.
    EXPECT_EQ(screen_->subviews().size(), withList - 1) << "the list went with its field";
}

TEST_F(SearchTextFieldTest, AFieldMadeByALayoutFileOrAddedToAViewFollowsItsEditing) {
    SearchTextField::registerWithLoader();
    auto loaded = std::dynamic_pointer_cast<SearchTextField>(LayoutLoader::loadFromText(
        R"({"class": "SearchTextField", "root": {"class": "SearchTextField", "frame": [0, 0, 200, 40]}})", "Field",
        nullptr));
    auto added = std::make_shared<SearchTextField>(CGRect(0, 0, 200, 40));
    // A field loaded from a layout and one made in code must both show results once added to a
    // view and typed into.
    for (const auto& field : {loaded, added}) {
        ASSERT_NE(field, nullptr);
        container_->addSubview(field);
        field->filterStrings({"Bloom House"});
        field->simulateTyping("bloom");
        EXPECT_TRUE(field->isShowingResults());
        field->simulateEndEditing();
    }
}

}  // namespace
