/*
 * Checks an insertion of rows or items against the counts a data source reports before and after
 * it, and stops the program through programmingError with a platform-style message on any
 * mismatch. It then keeps the inserted positions per section so that map can shift older index
 * paths. The constructor runs three checks in order: the section count, the per-section totals,
 * then each path's range and uniqueness. Each later check indexes the count vectors by section and
 * relies on the earlier checks having passed.
 */
#include "platform/uikit/ListInsertion.h"

#include "platform/uikit/ProgrammingError.h"

#include <algorithm>
#include <set>

namespace quil_platform {

namespace {
// Two overloads, so messages can print container sizes and index path fields without casts.
std::string number(std::size_t value) { return std::to_string(value); }
std::string number(int value) { return std::to_string(value); }
}  // namespace

ListInsertion::ListInsertion(const std::vector<IndexPath>& indexPaths, const std::vector<int>& countsBefore,
                             const std::vector<int>& countsAfter, Nouns nouns) {
    // Must run first: checkCounts indexes countsBefore with positions from countsAfter, which is
    // only valid when both vectors have the same length.
    checkSections(countsBefore.size(), countsAfter.size(), nouns);
    checkCounts(indexPaths, countsBefore, countsAfter, nouns);
    // Runs after checkCounts, which has already stopped on sections outside countsAfter, so
    // checkPaths can index countsAfter by section without a bounds check.
    checkPaths(indexPaths, countsAfter, nouns);
    for (const IndexPath& path : indexPaths) insertedBySection_[path.section].push_back(path.item);
    // Sorting lets map stop at the first inserted position that lies past the shifted index.
    for (auto& entry : insertedBySection_) std::sort(entry.second.begin(), entry.second.end());
}

// Formats a path as "[section, item]", for example "[1, 4]", for the duplicate-insertion message.
std::string ListInsertion::describe(const IndexPath& path) {
    std::string text = "[";  // appended piecewise: g++ 12 -O3 misreports "[" + std::string
    text += std::to_string(path.section);
    text += ", ";
    text += std::to_string(path.item);
    text += "]";
    return text;
}

void ListInsertion::checkSections(std::size_t before, std::size_t after, Nouns nouns) {
    if (before == after) return;
    const std::string list = nouns.list;
    programmingError("Invalid update: invalid number of sections. The number of sections contained in the " + list +
                     " after the update (" + number(after) + ") must be equal to the number of sections contained in the " +
                     list + " before the update (" + number(before) + ")");
}

void ListInsertion::checkCounts(const std::vector<IndexPath>& indexPaths, const std::vector<int>& countsBefore,
                                const std::vector<int>& countsAfter, Nouns nouns) {
    const std::string element = nouns.element;
    // One counter per section after the update, filled from the inserted paths.
    std::vector<int> inserted(countsAfter.size(), 0);
    for (const IndexPath& path : indexPaths) {
        // A section out of range stops the program here, before it is used as an index on the next
        // line.
        if (path.section < 0 || path.section >= static_cast<int>(countsAfter.size())) {
            programmingError("attempt to insert " + element + " " + number(path.item) + " into section " +
                             number(path.section) + ", but there are only " + number(countsAfter.size()) +
                             " sections after the update");
        }
        ++inserted[static_cast<std::size_t>(path.section)];
    }
    for (std::size_t s = 0; s < countsAfter.size(); ++s) {
        // Each section must satisfy after = before + inserted; for example, 5 rows before and 2
        // inserted require 7 after. Deletions are never counted, hence the fixed "0 deleted" in
        // the message.
        if (countsAfter[s] == countsBefore[s] + inserted[s]) continue;
        programmingError("Invalid update: invalid number of " + element + "s in section " + number(s) + ". The number of " +
                         element + "s contained in an existing section after the update (" + number(countsAfter[s]) +
                         ") must be equal to the number of " + element +
                         "s contained in that section before the update (" + number(countsBefore[s]) +
                         "), plus or minus the number of " + element + "s inserted or deleted from that section (" +
                         number(inserted[s]) + " inserted, 0 deleted)");
    }
}

void ListInsertion::checkPaths(const std::vector<IndexPath>& indexPaths, const std::vector<int>& countsAfter,
                               Nouns nouns) {
    const std::string element = nouns.element;
    std::set<IndexPath> distinct;
    for (const IndexPath& path : indexPaths) {
        // Inserted items are checked against the new count because they name final positions.
        const int count = countsAfter[static_cast<std::size_t>(path.section)];
        if (path.item < 0 || path.item >= count) {
            programmingError("attempt to insert " + element + " " + number(path.item) + " into section " +
                             number(path.section) + ", but there are only " + number(count) + " " + element +
                             "s in section " + number(path.section) + " after the update");
        }
        // std::set::insert returns false for a path already seen, so the same path given twice is
        // an error even when the counts balance.
        if (!distinct.insert(path).second) programmingError("attempt to insert the " + element + " at " + describe(path) + " twice");
    }
}

// Moves an old item past every inserted position at or before its running index. Example with
// items 1 and 3 inserted: old 0 stays 0; old 1 meets 1 and becomes 2, then 3 > 2 stops it; old 2
// meets 1 and becomes 3, then meets 3 and becomes 4.
IndexPath ListInsertion::map(const IndexPath& path) const {
    auto inserted = insertedBySection_.find(path.section);
    // Sections without insertions keep every path unchanged.
    if (inserted == insertedBySection_.end()) return path;
    int mapped = path.item;
    for (int position : inserted->second) {
        // The positions ascend, so once one exceeds the running index no later one can shift it.
        if (position > mapped) break;
        ++mapped;
    }
    return IndexPath{path.section, mapped};
}

}  // namespace quil_platform
