#pragma once

#include "platform/uikit/ActionTarget.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "platform/widgets/SearchTextFieldItem.h"
#include "platform/widgets/SearchTextFieldTheme.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quil_platform {

// A text field that suggests matching entries while a person types. Each edit filters the items:
// those whose title contains the typed text, ASCII letters compared without case, in item order.
// The matches show as a list of rows right below the field, over the field's root view; no match,
// an empty text or the end of editing hides the list. Picking a row runs `itemSelectionHandler`
// with the matches and the row's position, or, without a handler, puts the row's title into the
// field; either way the list hides. Create it with `make` (a field made otherwise starts following
// its editing once it is added to a view).
class SearchTextField : public UITextField, public ActionTarget {
public:
    using ItemSelectionHandler = std::function<void(const std::vector<SearchTextFieldItem>& filteredResults,
                                                    int itemPosition)>;

    static std::shared_ptr<SearchTextField> make(CGRect frame = CGRect());
    SearchTextField();
    explicit SearchTextField(CGRect frame);
    ~SearchTextField() override;

    std::string className() const override { return "SearchTextField"; }
    // Makes the class known to layout files (once).
    static void registerWithLoader();

    // The suggestions, one item per text, in the given order; a shown list is filtered anew.
    void filterStrings(const std::vector<std::string>& strings);
    void filterItems(std::vector<SearchTextFieldItem> items);
    const std::vector<SearchTextFieldItem>& items() const { return items_; }

    // Read by the list each time it shows.
    SearchTextFieldTheme theme;
    ItemSelectionHandler itemSelectionHandler;
    // The most matches the list shows; 0 shows them all.
    int maxNumberOfResults = 0;

    // The matches of the last filtering, in the order the list shows them.
    const std::vector<SearchTextFieldItem>& filteredResults() const { return filteredResults_; }
    bool isShowingResults() const { return resultsView_->superview() != nullptr; }
    // The list's rows while it shows, in order.
    const std::vector<std::shared_ptr<UILabel>>& resultRows() const { return rows_; }

    // A person taps the suggestion at `position` of the shown list; false, doing nothing, when the
    // list is hidden, there is no such row or the field takes no input.
    bool simulatePickResult(int position);

    void didMoveToSuperview() override;

private:
    void followEditing();
    void filter();
    void showResults();
    void hideResults();

    std::vector<SearchTextFieldItem> items_;
    std::vector<SearchTextFieldItem> filteredResults_;
    std::shared_ptr<UIView> resultsView_;
    std::vector<std::shared_ptr<UILabel>> rows_;
};

}  // namespace quil_platform
