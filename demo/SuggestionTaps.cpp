/*
 * Turns a tap on a suggestion row into a pick. fieldsShowingSuggestions walks the view tree depth
 * first and collects the search fields whose result list is showing. pickSuggestion then finds
 * which of those fields owns the tapped label as a result row and asks that field to pick the row.
 */
#include "demo/SuggestionTaps.h"

#include "platform/uikit/UILabel.h"
#include "platform/widgets/SearchTextField.h"

#include <algorithm>

namespace demo {

using namespace quil_platform;

namespace {

void findFields(const std::shared_ptr<UIView>& view, std::vector<std::shared_ptr<SearchTextField>>& found) {
    // A field is added before its children are walked, so outer fields come before fields nested
    // in them; a field whose list is hidden is skipped, but its subviews are still searched.
    if (auto field = std::dynamic_pointer_cast<SearchTextField>(view); field && field->isShowingResults())
        found.push_back(field);
    const auto children = view->subviews();
    for (const auto& child : children) findFields(child, found);
}

}  // namespace

std::vector<std::shared_ptr<SearchTextField>> fieldsShowingSuggestions(const std::shared_ptr<UIView>& root) {
    std::vector<std::shared_ptr<SearchTextField>> found;
    if (root) findFields(root, found);
    return found;
}

bool pickSuggestion(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& root) {
    auto label = std::dynamic_pointer_cast<UILabel>(view);
    if (!label) return false;
    for (const auto& field : fieldsShowingSuggestions(root)) {
        const auto& rows = field->resultRows();
        const auto found = std::find(rows.begin(), rows.end(), label);
        // The label's position in resultRows is the index passed on, so the third row gives 2. The
        // first field holding the label decides.
        if (found != rows.end()) return field->simulatePickResult(static_cast<int>(found - rows.begin()));
    }
    return false;
}

}  // namespace demo
