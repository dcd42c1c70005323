/*
 * Tests the shared main RunLoop, Console's print and sink, and Lazy. The RunLoop cases check
 * posting order, timers (including cancellation and overdue ordering), runUntil's early exit, and
 * batch observers. Every RunLoop test works on the same RunLoop::main() instance, so the observer
 * tests remove what they add. The Console tests swap in a capturing sink and restore the one
 * setSink returned.
 */
#include "platform/foundation/Console.h"
#include "platform/foundation/Lazy.h"
#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace quil_platform;

using namespace std::chrono_literals;

// The expected order shows that one runOnce runs only the tasks queued when the turn began. Task
// 3, posted from inside task 1, waits for the second turn.
TEST(RunLoop, RunsPostedTasksInOrderAndDefersTasksPostedByATask) {
    RunLoop& loop = RunLoop::main();
    std::vector<int> order;
    loop.post([&] {
        order.push_back(1);
        loop.post([&] { order.push_back(3); });
    });
    loop.post([&] { order.push_back(2); });
    loop.runOnce();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    loop.runOnce();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(RunLoop, TimersFireWhenDueAndCancelledTimersNever) {
    RunLoop& loop = RunLoop::main();
    bool fired = false, cancelledFired = false;
    loop.schedule(5ms, [&] { fired = true; });
    auto id = loop.schedule(1ms, [&] { cancelledFired = true; });
    // Cancelling before any turn runs keeps the callback from firing, even though its 1ms delay is
    // shorter than the 5ms one.
    loop.cancelTimer(id);
    // runUntil returns true as soon as the predicate holds; 2s is only the upper bound.
    EXPECT_TRUE(loop.runUntil([&] { return fired; }, 2s));
    EXPECT_FALSE(cancelledFired);
}

TEST(RunLoop, TimersDueInTheSameTurnFireInTheOrderTheyWereDue) {
    RunLoop& loop = RunLoop::main();
    std::vector<std::string> order;
    // Already overdue when the turn starts: the later-scheduled timer was due first. The gaps are
    // seconds wide so that a loaded machine pausing between the calls cannot reorder the due times.
    loop.schedule(-1s, [&] { order.push_back("due last"); });
    // A negative delay gives a due time in the past, so all three timers are overdue by the time
    // runOnce starts.
    loop.schedule(-5s, [&] { order.push_back("due first"); });
    loop.schedule(-1s, [&] { order.push_back("due last, scheduled later"); });
    loop.runOnce();
    // Firing follows due time, not the order of schedule calls: the -5s timer runs first although
    // it was scheduled second.
    EXPECT_EQ(order, (std::vector<std::string>{"due first", "due last", "due last, scheduled later"}));
}

TEST(RunLoop, RunUntilReturnsAtOnceWhenNothingCanHappen) {
    RunLoop& loop = RunLoop::main();
    const auto start = RunLoop::Clock::now();
    // With no tasks or timers pending, runUntil gives up and returns false instead of waiting out
    // the 10s. The 1s bound checks that it returned early.
    EXPECT_FALSE(loop.runUntil([] { return false; }, 10s));
    EXPECT_LT(RunLoop::Clock::now() - start, 1s);
}

TEST(RunLoop, BatchObserversRunAfterEachBatchUntilRemoved) {
    RunLoop& loop = RunLoop::main();
    int passes = 0;
    // The posted empty task makes a batch, after which the observer runs once. After removal, the
    // second runOnce leaves passes at 1.
    auto id = loop.addBatchObserver([&] { ++passes; });
    loop.post([] {});
    loop.runOnce();
    loop.removeBatchObserver(id);
    loop.runOnce();
    EXPECT_EQ(passes, 1);
}

TEST(RunLoop, BatchObserversChangedDuringAPassTakeEffectAtTheRightTime) {
    RunLoop& loop = RunLoop::main();
    std::vector<std::string> calls;
    RunLoop::ObserverId self = 0, removed = 0, added = 0;
    // The lambdas capture the ids by reference, so ids assigned after this call are already set by
    // the time the observer runs.
    self = loop.addBatchObserver([&] {
        calls.push_back("self");
        loop.removeBatchObserver(self);
        loop.removeBatchObserver(removed);
        added = loop.addBatchObserver([&] { calls.push_back("added"); });
    });
    removed = loop.addBatchObserver([&] { calls.push_back("removed"); });
    loop.runOnce();
    EXPECT_EQ(calls, (std::vector<std::string>{"self"})) << "removed ones stop at once, added ones wait";
    loop.runOnce();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));
    // Removed so the observer does not keep firing on the shared loop in later tests.
    loop.removeBatchObserver(added);
}

TEST(Console, PrintJoinsItemsWithOneBlankAndSinksCaptureLines) {
    std::vector<std::string> lines;
    auto previous = Console::setSink([&](std::string_view line) { lines.emplace_back(line); });
    // "Status code: " already ends in a space, so the joining blank makes two spaces before 200.
    print("Status code: ", 200);
    print("a", "b");
    Console::setSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"Status code:  200", "a b"}));
}

TEST(Console, PrintWritesEachItemAsAStreamWould) {
    std::vector<std::string> lines;
    auto previous = Console::setSink([&](std::string_view line) { lines.emplace_back(line); });
    const std::string text = "s";
    const unsigned long long largest = 18446744073709551615ull;
    const auto shortNumber = static_cast<short>(-7);
    const auto byte = static_cast<unsigned char>('u');
    // Items are formatted as an ostream would: true prints as 1, and the unsigned char prints as a
    // character rather than a number.
    print(-42, 'x', true, 3.25, 1e21, text, std::string_view("v"), largest, shortNumber, byte);
    Console::setSink(previous);
    std::ostringstream expected;
    expected << -42 << ' ' << 'x' << ' ' << true << ' ' << 3.25 << ' ' << 1e21 << ' ' << text << ' ' << "v" << ' '
             << largest << ' ' << shortNumber << ' ' << byte;
    EXPECT_EQ(lines, std::vector<std::string>{expected.str()});
}

TEST(Lazy, CreatesItsValueOnceOnFirstUse) {
    int made = 0;
    Lazy<std::string> value([&] { ++made; return std::string("v"); });
    // Zero here shows that constructing the Lazy does not call the factory.
    EXPECT_EQ(made, 0);
    EXPECT_EQ(*value, "v");
    EXPECT_EQ(value.get(), "v");
    // Both * and get() were used, yet the factory ran once.
    EXPECT_EQ(made, 1);
}
