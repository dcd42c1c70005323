/*
 * Tests for DropDownChoices. fill takes (id, name) entries, shows the names in order in a
 * DropDown, replaces the caller's id-to-name map and keeps each row's id by index. idAt turns a
 * picked row back into its id, or nullopt outside the rows. clear empties the drop-down, the map
 * and the stored ids together.
 */
#include "quil/ui/dropdown/DropDownChoices.h"

#include "platform/widgets/DropDown.h"

#include <gtest/gtest.h>

#include <memory>

namespace quil {
namespace {

// A minimal record with an id and a name; entriesOf turns a vector of these into fill's entries.
struct Record {
    std::int64_t id;
    std::string name;
};

TEST(DropDownChoices, APickMapsToTheIdAtItsIndexEvenWhenNamesRepeat) {
    auto dropDown = std::make_shared<DropDown>();
    std::map<std::int64_t, std::string> names;
    DropDownChoices choices;
    // "Nasr City" appears at rows 0 and 2 with ids 7 and 9, so the id must come from the row
    // index, not from the name.
    choices.fill(DropDownChoices::entriesOf(std::vector<Record>{{7, "Nasr City"}, {3, "Maadi"}, {9, "Nasr City"}}),
                 *dropDown, names);

    EXPECT_EQ(dropDown->dataSource(), (std::vector<std::string>{"Nasr City", "Maadi", "Nasr City"}));
    // The map is ordered by id, so it lists 3, 7, 9 rather than the drop-down's order.
    EXPECT_EQ(names, (std::map<std::int64_t, std::string>{{3, "Maadi"}, {7, "Nasr City"}, {9, "Nasr City"}}));
    EXPECT_EQ(choices.idAt(0), 7);
    EXPECT_EQ(choices.idAt(2), 9);
    // Negative, one-past-the-end (3) and far-out indices all give nullopt.
    for (int outside : {-1, 3, 1000}) EXPECT_EQ(choices.idAt(outside), std::nullopt) << outside;
}

TEST(DropDownChoices, RefillingReplacesEverythingAndClearingEmptiesIt) {
    auto dropDown = std::make_shared<DropDown>();
    std::map<std::int64_t, std::string> names;
    DropDownChoices choices;
    choices.fill({{1, "a"}, {2, "b"}}, *dropDown, names);
    // A second fill replaces rather than appends: only "c" with id 5 remains, and ids 1 and 2
    // leave the map.
    choices.fill({{5, "c"}}, *dropDown, names);
    EXPECT_EQ(dropDown->dataSource(), (std::vector<std::string>{"c"}));
    EXPECT_EQ(names.size(), 1u);
    EXPECT_EQ(choices.idAt(0), 5);
    EXPECT_EQ(choices.idAt(1), std::nullopt);

    choices.clear(*dropDown, names);
    EXPECT_TRUE(dropDown->dataSource().empty());
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(choices.count(), 0u);
    EXPECT_EQ(choices.idAt(0), std::nullopt);
}

}  // namespace
}  // namespace quil
