#pragma once

#include "quil/core/PlatformNames.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// The entries of one drop-down: the names it shows and, at the same index, their ids. A pick maps
// back to its id by index, never by its name: two entries may share a name, and a name table
// (id -> name) holds one name per id only.
class DropDownChoices {
public:
    struct Entry {
        std::int64_t id = 0;
        std::string name;
    };

    // The entries of records with `id` and `name` members, in record order.
    template <typename Record>
    static std::vector<Entry> entriesOf(const std::vector<Record>& records) {
        std::vector<Entry> entries;
        entries.reserve(records.size());
        for (const auto& record : records) entries.push_back(Entry{record.id, record.name});
        return entries;
    }

    // Replaces the entries: `dropDown` shows their names in order and `names` (the screen's
    // id -> name table) is rebuilt from them.
    void fill(std::vector<Entry> entries, DropDown& dropDown, std::map<std::int64_t, std::string>& names);
    // No entries, in the drop-down and the table too.
    void clear(DropDown& dropDown, std::map<std::int64_t, std::string>& names);

    // The id of the entry picked at `index`; nothing for an index without an entry.
    std::optional<std::int64_t> idAt(int index) const;
    // The drop-down reported a pick of `item` at `index`: logs it and, when the index has an entry,
    // shows `item` in `field`, stores the entry's id in `selected`, runs `afterPick` (which logs
    // its own lines before the id's) and answers true. An index without an entry changes nothing.
    bool pick(int index, const std::string& item, const std::weak_ptr<UITextField>& field,
              std::optional<std::int64_t>& selected, const std::function<void()>& afterPick = {}) const;
    std::size_t count() const { return ids_.size(); }

private:
    std::vector<std::int64_t> ids_;
};

}  // namespace quil
