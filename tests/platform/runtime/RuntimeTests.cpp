/*
 * These tests exercise the shared Runtime's class table. Classes are registered with a superclass
 * and methods are defined under names on them. Lookup falls back along the superclass chain, and
 * send calls the found implementation with a typed result. Each test snapshots the shared runtime
 * first and restores it afterwards, so classes and methods it adds do not leak into other users of
 * Runtime::shared(). The redirection tests replay the add-or-exchange sequence and check that a
 * second run undoes it.
 */
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <string>

using namespace quil_platform;

namespace {

// This is the receiver handed to implementations as their argument. The lambdas here ignore its
// contents.
struct Object {
    std::string name;
};
using Layout = std::function<std::string(Object*)>;

// A small class tree: View (layoutSubviews) <- Label (inherits it) and Button (its own).
class RuntimeTest : public testing::Test {
protected:
    void SetUp() override {
        // The snapshot is taken before any Test class is registered, so the restore in TearDown
        // removes those classes as well as any changes a test makes.
        saved_ = runtime_.snapshot();
        runtime_.registerClass("TestView");
        runtime_.registerClass("TestLabel", "TestView");
        runtime_.registerClass("TestButton", "TestView");
        runtime_.define("TestView", "layoutSubviews", Layout([](Object*) { return "view"; }));
        runtime_.define("TestButton", "layoutSubviews", Layout([](Object*) { return "button"; }));
    }
    void TearDown() override { runtime_.restore(saved_); }

    std::string layout(const std::string& cls) {
        Object object{"o"};
        // The result type given to send must match the stored implementation's return type. The
        // death test shows that a mismatch aborts.
        return runtime_.send<std::string>(cls, "layoutSubviews", &object);
    }

    // The exchange the language redirection installs: the replacement reaches the platform
    // behaviour by sending its own selector.
    void swizzle(const std::string& cls) {
        // For a class that only inherits the selector, this returns the superclass's Method
        // object, as the first test checks.
        Runtime::Method* original = runtime_.instanceMethod(cls, "layoutSubviews");
        Runtime::Method* replacement = runtime_.instanceMethod(cls, "cstmlayoutSubviews");
        ASSERT_NE(original, nullptr);
        ASSERT_NE(replacement, nullptr);
        // addMethod succeeds only when the class has no method of its own under that selector. The
        // class then owns the replacement as layoutSubviews, and the replacement's selector gets
        // the inherited implementation, so the superclass never changes. Otherwise the class's two
        // own methods swap implementations. On a second run the class already owns layoutSubviews,
        // so the exchange branch swaps them back.
        if (runtime_.addMethod(cls, "layoutSubviews", replacement->implementation,
                               replacement->typeEncoding)) {
            runtime_.replaceMethod(cls, "cstmlayoutSubviews", original->implementation,
                                   original->typeEncoding);
        } else {
            Runtime::exchangeImplementations(original, replacement);
        }
    }
    void addReplacement(const std::string& cls) {
        // The replacement sends its own selector, which after the swap holds the platform
        // implementation, and then appends "+aligned". cls is captured by value, so the lambda
        // keeps the class name after the call returns.
        runtime_.define(cls, "cstmlayoutSubviews", Layout([this, cls](Object* self) {
                            return runtime_.send<std::string>(cls, "cstmlayoutSubviews", self) +
                                   "+aligned";
                        }));
    }

    // This binds to the process-wide runtime, not a private one, which is why the fixture's
    // snapshot and restore are needed.
    Runtime& runtime_ = Runtime::shared();
    Runtime::Snapshot saved_;
};

TEST_F(RuntimeTest, LookupWalksSuperclassesAndAddCountsOnlyTheClassesOwnMethods) {
    EXPECT_EQ(layout("TestLabel"), "view");
    EXPECT_EQ(layout("TestButton"), "button");
    EXPECT_EQ(runtime_.instanceMethod("TestLabel", "layoutSubviews"),
              runtime_.instanceMethod("TestView", "layoutSubviews"));
    EXPECT_EQ(runtime_.instanceMethod("TestLabel", "draw"), nullptr);
    EXPECT_EQ(runtime_.instanceMethod("NoSuchClass", "layoutSubviews"), nullptr);

    const Layout other = [](Object*) { return "other"; };
    // The add is refused because TestButton already owns the selector. For TestLabel, which only
    // inherits it, the add succeeds and shadows the method for TestLabel alone.
    EXPECT_FALSE(runtime_.addMethod("TestButton", "layoutSubviews", other, "s@:"));
    EXPECT_EQ(layout("TestButton"), "button");
    EXPECT_TRUE(runtime_.addMethod("TestLabel", "layoutSubviews", other, "s@:"));
    EXPECT_EQ(layout("TestLabel"), "other");
    EXPECT_EQ(layout("TestView"), "view");
}

TEST_F(RuntimeTest, ReplaceAddsWhenAbsentAndNeverTouchesTheSuperclass) {
    // When the class lacks its own method, replaceMethod adds one. When the method exists,
    // replaceMethod swaps only the implementation and keeps the first type encoding, so "other
    // encoding" is ignored.
    runtime_.replaceMethod("TestLabel", "layoutSubviews", Layout([](Object*) { return "label"; }),
                           "s@:");
    EXPECT_EQ(layout("TestLabel"), "label");
    EXPECT_EQ(layout("TestView"), "view");
    runtime_.replaceMethod("TestLabel", "layoutSubviews", Layout([](Object*) { return "again"; }),
                           "other encoding");
    EXPECT_EQ(layout("TestLabel"), "again");
    EXPECT_EQ(runtime_.instanceMethod("TestLabel", "layoutSubviews")->typeEncoding, "s@:");
}

TEST_F(RuntimeTest, ExchangeSwapsImplementationsAndTwiceRestores) {
    runtime_.define("TestView", "draw", Layout([](Object*) { return "draw"; }), "draw encoding");
    Runtime::Method* layoutMethod = runtime_.instanceMethod("TestView", "layoutSubviews");
    Runtime::Method* drawMethod = runtime_.instanceMethod("TestView", "draw");
    // Implementations swap, but type encodings stay with their methods. TestLabel inherits from
    // TestView, so it sees the swap too.
    Runtime::exchangeImplementations(layoutMethod, drawMethod);
    EXPECT_EQ(layout("TestView"), "draw");
    EXPECT_EQ(layout("TestLabel"), "draw");
    EXPECT_EQ(drawMethod->typeEncoding, "draw encoding");
    Runtime::exchangeImplementations(layoutMethod, drawMethod);
    EXPECT_EQ(layout("TestView"), "view");
}

// Label only inherits the platform method (add path), Button has its own (exchange path).
TEST_F(RuntimeTest, RedirectionReachesThePlatformMethodAndASecondRunUndoesIt) {
    // TestLabel takes the add path and TestButton the exchange path. Each starts from its own
    // platform result, "view" or "button".
    for (const std::string cls : {"TestLabel", "TestButton"}) {
        SCOPED_TRACE(cls);
        const std::string platform = layout(cls);
        addReplacement(cls);
        swizzle(cls);
        EXPECT_EQ(layout(cls), platform + "+aligned");
        EXPECT_EQ(layout("TestView"), "view");
        swizzle(cls);
        EXPECT_EQ(layout(cls), platform);
    }
}

TEST_F(RuntimeTest, RestorePutsBackTheStateAndKeepsPointersToSurvivingMethods) {
    Runtime::Method* viewLayout = runtime_.instanceMethod("TestView", "layoutSubviews");
    const Runtime::Snapshot before = runtime_.snapshot();
    runtime_.define("TestView", "draw", Layout([](Object*) { return "draw"; }));
    runtime_.registerClass("TestLater", "TestView");
    Runtime::exchangeImplementations(viewLayout, runtime_.instanceMethod("TestView", "draw"));

    // restore puts back the Method objects that existed at the snapshot. A pointer taken before
    // the snapshot therefore still matches, while methods and classes added later are gone.
    runtime_.restore(before);
    EXPECT_EQ(runtime_.instanceMethod("TestView", "layoutSubviews"), viewLayout);
    EXPECT_EQ(layout("TestView"), "view");
    EXPECT_EQ(runtime_.instanceMethod("TestView", "draw"), nullptr);
    EXPECT_FALSE(runtime_.isClassRegistered("TestLater"));
}

TEST_F(RuntimeTest, EnsureClassInstallsOnceAndAgainAfterARestoreRemovedTheClass) {
    int installs = 0;
    const auto install = [&](Runtime& runtime) {
        ++installs;
        runtime.define("TestLazy", "value", [](Object*) { return 7; });
    };
    const Runtime::Snapshot before = runtime_.snapshot();
    runtime_.registerClass("TestLazy");  // registered by someone else first, without methods
    // ensureClass returns true when it ran install. A class registered earlier without methods
    // still gets installed and gets its superclass set. A second call returns false and does not
    // run install.
    EXPECT_TRUE(runtime_.ensureClass("TestLazy", "TestView", install));
    EXPECT_FALSE(runtime_.ensureClass("TestLazy", "TestView", install));
    Object object;
    EXPECT_EQ(runtime_.send<int>("TestLazy", "value", &object), 7);
    EXPECT_EQ(runtime_.superclassOf("TestLazy"), "TestView");
    runtime_.restore(before);
    // Once restore has removed the class, ensureClass installs it again, which brings the count to
    // two.
    EXPECT_TRUE(runtime_.ensureClass("TestLazy", "TestView", install));
    EXPECT_EQ(installs, 2);
}

using RuntimeDeathTest = RuntimeTest;

TEST_F(RuntimeDeathTest, ProgrammingErrorsStopWithAClearMessage) {
    // The threadsafe style runs each death statement in a freshly started child process instead of
    // a fork of the current one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Object object;
    EXPECT_DEATH(runtime_.send<std::string>("TestLabel", "draw", &object),
                 "unrecognized selector \"draw\" sent to an instance of class \"TestLabel\"");
    EXPECT_DEATH(runtime_.send<int>("TestLabel", "layoutSubviews", &object),
                 "\"layoutSubviews\" of class \"TestLabel\" is implemented as .* but was sent as");
    EXPECT_DEATH(runtime_.send<void>("NoSuchClass", "layoutSubviews"), "unregistered class");
    // TestLabel already has TestView as its superclass, so making TestView a subclass of TestLabel
    // would close a loop.
    EXPECT_DEATH(runtime_.registerClass("TestView", "TestLabel"), "superclass chain loop");
    EXPECT_DEATH(runtime_.addMethod("NoSuchClass", "x", 1, ""), "not registered");
}

}  // namespace
