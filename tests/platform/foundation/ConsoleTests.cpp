/*
 * Tests Console's on/off switch and its sink. print joins its items with single spaces into one
 * line and hands it to the sink. An item given as a callable is invoked only when output is
 * enabled and is formatted like its result. The fixture installs a capturing sink and restores the
 * previous sink and the switch after each test.
 */
#include "platform/foundation/Console.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace quil_platform;

namespace {

// Captures the lines and restores the sink and the switch whatever the test left.
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = Console::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        Console::setEnabled(true);
        Console::setSink(previous_);
    }

    std::vector<std::string> lines;

private:
    Console::Sink previous_;
};

TEST_F(ConsoleTest, OffBuildsNoItemAndWritesNothingUntilSwitchedOnAgain) {
    int described = 0;
    auto description = [&described] {
        ++described;
        return std::string("[Request]: GET https://h/x");
    };
    Console::setEnabled(false);
    EXPECT_FALSE(Console::isEnabled());
    // While output is off, the callable item is never invoked, and printLine writes nothing
    // either.
    print("THE FULL REQUEST:", description);
    print("Status code: ", 200);
    Console::printLine("written directly");
    EXPECT_EQ(described, 0);
    EXPECT_TRUE(lines.empty());

    Console::setEnabled(true);
    print("THE FULL REQUEST:", description);
    print("Status code: ", 200);
    EXPECT_EQ(described, 1);
    // A space is added between the items even after a text that already ends in one, which is why
    // "Status code:" is followed by two spaces.
    EXPECT_EQ(lines, (std::vector<std::string>{"THE FULL REQUEST: [Request]: GET https://h/x", "Status code:  200"}));
}

TEST_F(ConsoleTest, ALazyItemIsWrittenAsItsResultWouldBe) {
    const std::string text = "s";
    // Each callable is invoked and its int, string, string_view or char result is written exactly
    // as the plain item on the next line would be.
    print("a", [] { return 42; }, [&text] { return text; }, [] { return std::string_view("v"); }, [] { return 'c'; });
    print("a", 42, text, std::string_view("v"), 'c');
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_EQ(lines[0], "a 42 s v c");
}

}  // namespace
