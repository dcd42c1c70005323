#pragma once

#include "platform/uikit/IndexPath.h"

#include <map>
#include <string>
#include <vector>

namespace quil_platform {

// Inserting rows (items) that a table's (collection's) data source already counts: the platform's
// count checks, and where the elements shown before the insertion sit after it.
class ListInsertion {
public:
    // How messages name the list and its elements: {"table view", "row"}, {"collection view", "item"}.
    struct Nouns {
        const char* list;
        const char* element;
    };

    // Stops the program unless the section count is unchanged, each section holds its former
    // elements plus the inserted ones, and every inserted path lies inside the new counts, once.
    ListInsertion(const std::vector<IndexPath>& indexPaths, const std::vector<int>& countsBefore,
                  const std::vector<int>& countsAfter, Nouns nouns);

    // Where an element at `path` before the insertion is after it.
    IndexPath map(const IndexPath& path) const;

    static std::string describe(const IndexPath& path);

private:
    static void checkSections(std::size_t before, std::size_t after, Nouns nouns);
    static void checkCounts(const std::vector<IndexPath>& indexPaths, const std::vector<int>& countsBefore,
                            const std::vector<int>& countsAfter, Nouns nouns);
    static void checkPaths(const std::vector<IndexPath>& indexPaths, const std::vector<int>& countsAfter,
                           Nouns nouns);

    std::map<int, std::vector<int>> insertedBySection_;  // final positions, ascending
};

}  // namespace quil_platform
