#pragma once

#include <memory>
#include <vector>

namespace quil_platform {
class SearchTextField;
class UIView;
}  // namespace quil_platform

namespace demo {

using namespace quil_platform;

// The suggestion lists of search fields, which lie over the whole window like drop-downs.

// The search fields below `root` whose suggestion list shows, depth first.
std::vector<std::shared_ptr<SearchTextField>> fieldsShowingSuggestions(const std::shared_ptr<UIView>& root);
// A row of a suggestion list shown by a field below `root`: picks that suggestion. False for any
// other view.
bool pickSuggestion(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& root);

}  // namespace demo
