/*
 * The constructor declares two named actions. `followEditing` then adds the field as the target of
 * those actions for edits and for the end of editing. That needs the field to be owned by a
 * `shared_ptr`, which is why both `make` and `didMoveToSuperview` call it. `filter` rebuilds the
 * matches and then shows or hides the list. `showResults` builds the rows into `resultsView_` and
 * places it on the topmost ancestor, right below the field. `simulatePickResult` hides the list
 * and passes the pick on.
 */
#include "platform/widgets/SearchTextField.h"

#include "platform/foundation/TextUtilities.h"
#include "platform/uikit/LayoutLoader.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <utility>

namespace quil_platform {

namespace {

constexpr const char* searchChangedText = "searchTextFieldChangedText";
constexpr const char* searchEndedEditing = "searchTextFieldEndedEditing";

// An empty `part` would match any text; `filter` never passes an empty text.
bool containsIgnoringASCIICase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return TextUtilities::asciiLowercase(a) == TextUtilities::asciiLowercase(b);
           }) != text.end();
}

}  // namespace

std::shared_ptr<SearchTextField> SearchTextField::make(CGRect frame) {
    auto field = std::make_shared<SearchTextField>(frame);
    field->followEditing();
    return field;
}

SearchTextField::SearchTextField() : SearchTextField(CGRect()) {}

SearchTextField::SearchTextField(CGRect frame) : UITextField(frame), resultsView_(std::make_shared<UIView>()) {
    // These names are the ones `followEditing` connects to editing events.
    declareAction(searchChangedText, [this](const std::shared_ptr<UIView>&) { filter(); });
    declareAction(searchEndedEditing, [this](const std::shared_ptr<UIView>&) { hideResults(); });
}

// The list lives over the root view, outside the field: it leaves with the field.
SearchTextField::~SearchTextField() { resultsView_->removeFromSuperview(); }

void SearchTextField::registerWithLoader() {
    static std::once_flag once;
    // `call_once` registers the factory only once, even if several threads call this at the same
    // time.
    std::call_once(once, [] { LayoutLoader::registerFactory("SearchTextField", [] { return make(); }); });
}

void SearchTextField::didMoveToSuperview() {
    UITextField::didMoveToSuperview();
    followEditing();
}

void SearchTextField::followEditing() {
    // `weak_from_this` is empty while the field is not owned by a `shared_ptr`, for example in its
    // constructor; then nothing is subscribed.
    auto self = std::static_pointer_cast<SearchTextField>(weak_from_this().lock());
    if (!self) return;
    std::shared_ptr<ActionTarget> target = self;
    addTarget(target, searchChangedText, UIControlEvents::editingChanged);
    addTarget(target, searchEndedEditing, UIControlEvents::editingDidEnd);
}

void SearchTextField::filterStrings(const std::vector<std::string>& strings) {
    std::vector<SearchTextFieldItem> items;
    items.reserve(strings.size());
    for (const auto& string : strings) items.emplace_back(string);
    filterItems(std::move(items));
}

void SearchTextField::filterItems(std::vector<SearchTextFieldItem> items) {
    items_ = std::move(items);
    // Items are filtered again only while the list shows, so setting items alone never opens the
    // list.
    if (isShowingResults()) filter();
}

void SearchTextField::filter() {
    filteredResults_.clear();
    if (!text().empty()) {
        std::copy_if(items_.begin(), items_.end(), std::back_inserter(filteredResults_),
                     [this](const SearchTextFieldItem& item) { return containsIgnoringASCIICase(item.title, text()); });
    }
    // For example, with 10 matches and a maximum of 3, only the first 3 stay.
    if (maxNumberOfResults > 0 && filteredResults_.size() > static_cast<std::size_t>(maxNumberOfResults))
        filteredResults_.erase(filteredResults_.begin() + maxNumberOfResults, filteredResults_.end());
    if (filteredResults_.empty())
        hideResults();
    else
        showResults();
}

void SearchTextField::showResults() {
    auto self = weak_from_this().lock();
    if (!self) return;
    std::shared_ptr<UIView> root = self;
    while (auto parent = root->superview()) root = parent;
    // A field without a superview has no root to hold the list, so nothing shows, although the
    // matches stay stored.
    if (root == self) return;
    const CGRect field = convertToAncestor(bounds(), root.get());
    const CGFloat height = theme.cellHeight * static_cast<CGFloat>(filteredResults_.size());
    // The field's bounds are converted to root coordinates so the list sits right below it. For
    // example, a 200x30 field at (20, 100) with a cell height of 40 and 3 matches gives a list at
    // (20, 130, 200, 120).
    resultsView_->setFrame(CGRect(field.minX(), field.maxY(), field.width(), height));
    resultsView_->setBackgroundColor(theme.bgColor);
    // Old rows are removed first, so repeated filtering does not pile up rows.
    for (const auto& row : rows_) row->removeFromSuperview();
    rows_.clear();
    for (std::size_t i = 0; i < filteredResults_.size(); ++i) {
        auto row = std::make_shared<UILabel>(
            CGRect(0, theme.cellHeight * static_cast<CGFloat>(i), field.width(), theme.cellHeight));
        row->setText(filteredResults_[i].title);
        row->setTextColor(theme.fontColor);
        row->setFont(theme.font);
        row->setSemanticContentAttribute(semanticContentAttribute());
        resultsView_->addSubview(row);
        rows_.push_back(std::move(row));
    }
    root->addSubview(resultsView_);
}

void SearchTextField::hideResults() {
    for (const auto& row : rows_) row->removeFromSuperview();
    rows_.clear();
    resultsView_->removeFromSuperview();
}

bool SearchTextField::simulatePickResult(int position) {
    if (!isShowingResults() || !resultsView_->canReceiveInput() || position < 0 ||
        static_cast<std::size_t>(position) >= filteredResults_.size())
        return false;
    // The handler may release the field, so a reference keeps it alive until this method returns.
    auto keepAlive = shared_from_this();
    // The handler gets its own copy, so filtering again while it runs cannot change the list it
    // reads.
    const std::vector<SearchTextFieldItem> results = filteredResults_;
    hideResults();
    if (itemSelectionHandler)
        itemSelectionHandler(results, position);
    else
        setText(results[static_cast<std::size_t>(position)].title);
    return true;
}

}  // namespace quil_platform
