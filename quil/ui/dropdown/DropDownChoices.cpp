/*
 * Keeps a drop-down's ids at the same indexes as its shown names. fill rebuilds the id list and
 * the caller's id -> name table together, and pick turns a reported index back into an id through
 * idAt.
 */
#include "quil/ui/dropdown/DropDownChoices.h"

#include "quil/core/ElementAt.h"

#include "platform/foundation/Console.h"
#include "platform/uikit/UITextField.h"
#include "platform/widgets/DropDown.h"

namespace quil {

void DropDownChoices::fill(std::vector<Entry> entries, DropDown& dropDown,
                           std::map<std::int64_t, std::string>& names) {
    // Both are cleared first, so a refill replaces the old entries instead of appending to them; a
    // repeated id keeps both positions here but only its last name in the table.
    ids_.clear();
    names.clear();
    std::vector<std::string> shown;
    shown.reserve(entries.size());
    ids_.reserve(entries.size());
    for (auto& entry : entries) {
        ids_.push_back(entry.id);
        // The table must copy the name before the next line moves it into the shown list; the
        // other order would store an emptied string.
        names[entry.id] = entry.name;
        shown.push_back(std::move(entry.name));
    }
    dropDown.setDataSource(std::move(shown));
}

void DropDownChoices::clear(DropDown& dropDown, std::map<std::int64_t, std::string>& names) {
    fill({}, dropDown, names);
}

std::optional<std::int64_t> DropDownChoices::idAt(int index) const {
    const std::int64_t* id = elementAt(ids_, index);
    return id ? std::optional(*id) : std::nullopt;
}

bool DropDownChoices::pick(int index, const std::string& item, const std::weak_ptr<UITextField>& field,
                           std::optional<std::int64_t>& selected, const std::function<void()>& afterPick) const {
    print("Selected item: " + item + " at index: " + std::to_string(index));
    const std::optional<std::int64_t> id = idAt(index);
    // An index without an entry returns before the field, the selection or the callback are
    // touched.
    if (!id) return false;
    // A released field is skipped, but the id is still stored and the callback still runs.
    if (auto shown = field.lock()) shown->setText(item);
    selected = id;
    if (afterPick) afterPick();
    print("ID==>>>", *id);
    return true;
}

}  // namespace quil
