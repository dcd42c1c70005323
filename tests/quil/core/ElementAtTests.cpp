/*
 * Checks elementAt, which returns a pointer to the entry at a position, or nullptr when the
 * position is outside the list. It also accepts an optional list, which counts as having no
 * entries when empty.
 */
#include "quil/core/ElementAt.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

TEST(ElementAtTest, FindsOnlyPositionsInsideTheList) {
    const std::vector<std::string> list{"a", "b", "c"};
    const struct {
        long long position;
        const char* expected;  // nullptr: nothing found
    } cases[] = {{0, "a"}, {2, "c"}, {3, nullptr}, {-1, nullptr}, {INT_MIN, nullptr}, {INT_MAX, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const std::string* found = elementAt(list, c.position);
        if (!c.expected) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            // Comparing addresses proves the result points at the stored entry itself.
            EXPECT_EQ(found, &list[static_cast<std::size_t>(c.position)]) << "the entry itself, not a copy";
        }
    }
    EXPECT_EQ(elementAt(std::vector<int>{}, 0), nullptr);
}

TEST(ElementAtTest, AListNotHeldHasNoEntriesAndAHeldOneCanBeChangedThroughTheEntry) {
    std::optional<std::vector<int>> list;
    EXPECT_EQ(elementAt(list, 0), nullptr);
    list = std::vector<int>{1, 2};
    // A non-const optional gives a non-const pointer, so the write below changes the held vector.
    int* second = elementAt(list, 1);
    ASSERT_NE(second, nullptr);
    *second = 5;
    EXPECT_EQ((*list)[1], 5);
    EXPECT_EQ(elementAt(list, 2), nullptr);
}

}  // namespace
}  // namespace quil
