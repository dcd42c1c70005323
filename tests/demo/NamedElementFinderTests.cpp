/*
 * Tests NamedElementFinder::parse. It reads "@NAME" or "@NAME:K" into a name and an ordinal, and
 * refuses everything else.
 */
#include "demo/NamedElementFinder.h"

#include <gtest/gtest.h>

namespace demo {
namespace {

// A case with no name means parse must refuse; its ordinal is then unused. With no ":K" the
// ordinal is 1. Refused inputs are: no leading '@', an empty name, an empty, zero, negative or
// non-numeric ordinal, an ordinal of 99999, and a name with a space.
TEST(NamedElementFinderParse, ReadsANameAndAnOptionalOrdinal) {
    const struct {
        const char* argument;
        std::optional<std::string> name;
        int ordinal;
    } cases[] = {
        {"@subCatBtnOutlet", "subCatBtnOutlet", 1},
        {"@cityBtnPressed:2", "cityBtnPressed", 2},
        {"@down_payment1:10", "down_payment1", 10},
        {"subCatBtnOutlet", std::nullopt, 0},
        {"@", std::nullopt, 0},
        {"@:2", std::nullopt, 0},
        {"@name:", std::nullopt, 0},
        {"@name:0", std::nullopt, 0},
        {"@name:-1", std::nullopt, 0},
        {"@name:2x", std::nullopt, 0},
        {"@name:99999", std::nullopt, 0},
        {"@two words", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        const auto reference = NamedElementFinder::parse(c.argument);
        ASSERT_EQ(reference.has_value(), c.name.has_value()) << c.argument;
        if (!reference) continue;
        EXPECT_EQ(reference->name, *c.name) << c.argument;
        EXPECT_EQ(reference->ordinal, c.ordinal) << c.argument;
    }
}

}  // namespace
}  // namespace demo
