/*
 * Drives LayoutLoader, which turns JSON layout documents into trees of views. For each node it
 * creates the view of the named class, applies the frame and attributes in file order and binds
 * outlets, connections, actions and constraints to a NibOwner, then wakes the views. Test views
 * append to one shared event log, so the order of setters and awakeFromNib calls can be checked.
 * The fixture registers the test classes once per suite and clears the log before each test.
 * Builders and bundle-kept parsing are covered, and the death tests pin the message printed for
 * each kind of layout mistake.
 */
#include "platform/foundation/Bundle.h"
#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NibOwner.h"
#include "platform/uikit/UIControl.h"
#include "platform/uikit/UIView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace quil_platform;

namespace {

// What the test views saw, in order.
std::vector<std::string>& events() {
    // A function-local static, so every test and every view writes to the same log. The fixture's
    // SetUp clears it so each test sees only its own events.
    static std::vector<std::string> log;
    return log;
}

// Accepts every key starting with "rec." and keeps the values it was given, in order.
class RecordingView : public UIView {
public:
    std::string className() const override { return "RecordingView"; }
    bool setValueForKey(const std::string& key, const LayoutValue& value) override {
        // rfind with position 0 checks only for a prefix. Keys without "rec." fall through to
        // UIView, which is why "tag" works on this class and is not logged.
        if (key.rfind("rec.", 0) != 0) return UIView::setValueForKey(key, value);
        received.emplace_back(key, value);
        events().push_back("set " + key);
        return true;
    }
    // Logs the view's tag, which identifies the view when several are woken.
    void awakeFromNib() override { events().push_back("awake " + std::to_string(tag())); }

    std::vector<std::pair<std::string, LayoutValue>> received;
};

// Takes the roles a table takes.
class ConnectableView : public UIView {
public:
    // An unknown role returns false. The loader treats that as a missing connection key, which the
    // death test shows with a plain UIView.
    bool connectToOwner(const std::string& role, const std::shared_ptr<NibOwner>& owner) override {
        if (role == "dataSource") dataSource = owner;
        else if (role == "delegate") delegate = owner;
        else return false;
        return true;
    }
    // Held weakly, so a view connected to the owner does not keep the owner alive.
    std::weak_ptr<NibOwner> dataSource;
    std::weak_ptr<NibOwner> delegate;
};

class TestOwner : public NibOwner, public std::enable_shared_from_this<TestOwner> {
public:
    // Each outlet is declared against a weak pointer of a given type. That type decides which
    // classes the outlet accepts, so "recorder" only takes a RecordingView.
    TestOwner() {
        declareOutlet("title", title);
        declareOutlet("recorder", recorder);
        declareOutlet("control", control);
        declareOutlet("titleHeight", titleHeight);
        // The action ignores its sender and counts calls, letting a test check how many control
        // events reached it.
        declareAction("tapped", [this](const std::shared_ptr<UIView>&) { ++taps; });
    }
    std::string ownerClassName() const override { return "TestOwner"; }
    // shared_from_this requires the owner to already be held by a shared_ptr, as the fixture's
    // make_shared does.
    std::shared_ptr<NibOwner> sharedOwner() override { return shared_from_this(); }

    std::weak_ptr<UIView> title;
    std::weak_ptr<RecordingView> recorder;
    std::weak_ptr<UIControl> control;
    std::weak_ptr<NSLayoutConstraint> titleHeight;
    int taps = 0;
};

// A root object that owns its own outlets, like a cell.
class TestCell : public UIView, public NibOwner {
public:
    TestCell() { declareOutlet("label", label); }
    std::string className() const override { return "TestCell"; }
    std::string ownerClassName() const override { return "TestCell"; }
    // Takes the view's own shared pointer and casts it, so the cell can act as owner of its own
    // subtree.
    std::shared_ptr<NibOwner> sharedOwner() override { return std::dynamic_pointer_cast<TestCell>(shared_from_this()); }
    void awakeFromNib() override {
        // Records whether the outlet was already bound when awakeFromNib ran.
        labelBoundWhenAwake = label.lock() != nullptr;
        events().push_back("awake cell");
    }

    std::weak_ptr<RecordingView> label;
    bool labelBoundWhenAwake = false;
};

class LayoutLoaderTest : public testing::Test {
protected:
    // Runs once before the suite's tests, so the names are registered for every test in it,
    // including the death tests built on the same fixture.
    static void SetUpTestSuite() {
        LayoutLoader::registerClass<RecordingView>("RecordingView");
        LayoutLoader::registerClass<ConnectableView>("ConnectableView");
        LayoutLoader::registerClass<TestCell>("TestCell");
    }
    void SetUp() override { events().clear(); }

    std::shared_ptr<TestOwner> owner = std::make_shared<TestOwner>();
};

// A layout whose root is a RecordingView with one attribute `rec.value` set to `valueJson`.
std::string oneAttribute(const std::string& valueJson) {
    // Shared by the value-conversion tests: the JSON fragment is spliced in unparsed, so the
    // loader's own conversion is what gets checked.
    return R"({"root": {"class": "RecordingView", "attributes": [["rec.value", )" + valueJson + "]]}}";
}

TEST_F(LayoutLoaderTest, BuildsTheTreeWithFramesAttributesAndSubviewsInFileOrder) {
    const auto root = LayoutLoader::loadFromText(R"({
        "class": "TestOwner",
        "root": {"class": "UIView", "frame": [0, 0, 375, 812], "attributes": [["tag", 1]],
                 "subviews": [
                     {"class": "RecordingView", "frame": [10, 20, 100, 40],
                      "attributes": [["rec.first", 1], ["tag", 2], ["rec.second", 2], ["rec.third", 3]]},
                     {"class": "UIControl", "attributes": [["tag", 3], ["enabled", false]]}]}})",
                                                 "Sample", owner);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->className(), "UIView");
    EXPECT_EQ(root->frame(), CGRect(0, 0, 375, 812));
    ASSERT_EQ(root->subviews().size(), 2u);
    auto recorder = std::dynamic_pointer_cast<RecordingView>(root->subviews()[0]);
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->frame(), CGRect(10, 20, 100, 40));
    EXPECT_EQ(recorder->tag(), 2);
    // Only the rec.* keys are logged, in file order, and tag went to UIView in between. The awake
    // entry comes after all the setters. The root is a plain UIView and logs nothing.
    EXPECT_EQ(events(), (std::vector<std::string>{"set rec.first", "set rec.second", "set rec.third", "awake 2"}));
    auto control = std::dynamic_pointer_cast<UIControl>(root->subviews()[1]);
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->isEnabled());
}

TEST_F(LayoutLoaderTest, ConvertsEveryKindOfValue) {
    struct Case {
        std::string json;
        LayoutValue expected;
    };
    const std::vector<Case> cases = {
        {"12.5", LayoutValue(12.5)},
        {"7", LayoutValue(7)},
        {"true", LayoutValue(true)},
        {"null", LayoutValue()},
        {R"("home.title")", LayoutValue("home.title")},
        {R"("")", LayoutValue("")},
        {R"({"string": "#1"})", LayoutValue("#1")},
        {R"("#2B3471")", LayoutValue(UIColor::rgb255(43, 52, 113))},
        {R"("#2b347180")", LayoutValue(UIColor::rgb255(43, 52, 113, 128 / 255.0))},
        {R"({"rgb255": [43, 52, 113], "alpha": 1})", LayoutValue(UIColor::rgb255(43, 52, 113))},
        {R"({"rgb255": [255, 0, 0]})", LayoutValue(UIColor::red())},
        {R"({"rgb": [0.6, 0.6, 0.6], "alpha": 0.5})", LayoutValue(UIColor(0.6, 0.6, 0.6, 0.5))},
        {"[160, 320]", LayoutValue(CGSize{160, 320})},
        {R"({"size": [1, 2]})", LayoutValue(CGSize{1, 2})},
        {R"({"point": [0.5, 1]})", LayoutValue(CGPoint{0.5, 1})},
        {"[1, 2, 3, 4]", LayoutValue(CGRect(1, 2, 3, 4))},
        {R"({"rect": [1, 2, 3, 4]})", LayoutValue(CGRect(1, 2, 3, 4))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // No owner is needed because this layout has no outlets or actions.
        auto root = std::dynamic_pointer_cast<RecordingView>(LayoutLoader::loadFromText(oneAttribute(c.json), "Values", nullptr));
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(root->received.size(), 1u);
        // Comparing storage() checks the kind as well as the value.
        EXPECT_EQ(root->received[0].second.storage(), c.expected.storage());
    }
}

TEST_F(LayoutLoaderTest, BindsOutletsConnectionsAndActionsToTheOwner) {
    const auto root = LayoutLoader::loadFromText(R"({"root": {"class": "ConnectableView", "outlet": "title",
        "connections": {"dataSource": "owner", "delegate": "owner"},
        "subviews": [{"class": "RecordingView", "outlet": "recorder"},
                     {"class": "UIControl", "outlet": "control",
                      "actions": [{"event": "touchUpInside", "action": "tapped"}]}]}})",
                                                 "Bound", owner);
    auto connectable = std::dynamic_pointer_cast<ConnectableView>(root);
    ASSERT_NE(connectable, nullptr);
    EXPECT_EQ(owner->title.lock(), root);
    EXPECT_EQ(owner->recorder.lock(), root->subviews()[0]);
    EXPECT_EQ(connectable->dataSource.lock(), owner);
    EXPECT_EQ(connectable->delegate.lock(), owner);
    auto control = owner->control.lock();
    ASSERT_NE(control, nullptr);
    // The tapped action is registered for touchUpInside only, so the valueChanged send must not
    // reach it and taps stays 1.
    control->sendActions(UIControlEvents::touchUpInside);
    control->sendActions(UIControlEvents::valueChanged);
    EXPECT_EQ(owner->taps, 1);
}

TEST_F(LayoutLoaderTest, ConstraintsBelongToTheirViewAndBindToConstraintOutlets) {
    std::weak_ptr<UIView> titleView;
    {
        const auto root = LayoutLoader::loadFromText(R"({"root": {"class": "UIView", "subviews": [
            {"class": "UIView", "frame": [16, 96, 291, 44], "outlet": "title",
             "constraints": [{"attribute": "height", "outlet": "titleHeight"}, {"attribute": "spacing", "constant": 8}]}]}})",
                                                     "Constrained", owner);
        titleView = owner->title;
        const auto height = owner->titleHeight.lock();
        ASSERT_NE(height, nullptr);
        EXPECT_EQ(height->firstItem(), titleView.lock());
        EXPECT_EQ(height->attribute(), NSLayoutConstraint::Attribute::height);
        // A height constraint with no constant takes the view's frame height, 44.
        EXPECT_EQ(height->constant(), 44) << "a height's constant defaults to the view's height";
        const auto& owned = titleView.lock()->constraints();
        ASSERT_EQ(owned.size(), 2u);
        // The view keeps its constraints in file order, and the outlet points at the first of
        // them.
        EXPECT_EQ(owned[0], height);
        EXPECT_EQ(owned[1]->attribute(), NSLayoutConstraint::Attribute::spacing);
        EXPECT_EQ(owned[1]->constant(), 8);

        height->setConstant(0);
        // Changing the height constant resizes the view's frame at once. The origin and width stay
        // unchanged.
        EXPECT_EQ(titleView.lock()->frame(), CGRect(16, 96, 291, 0));
    }
    EXPECT_TRUE(titleView.expired());
    // The outlet is weak, so once the view is gone its constraints expire too.
    EXPECT_TRUE(owner->titleHeight.expired()) << "the outlet is weak: the view owns its constraints";
}

TEST_F(LayoutLoaderTest, WakesChildrenBeforeParentsAfterEveryOutletIsBound) {
    LayoutLoader::loadFromText(R"({"root": {"class": "RecordingView", "attributes": [["tag", 1]], "subviews": [
        {"class": "RecordingView", "attributes": [["tag", 2]], "subviews": [
            {"class": "RecordingView", "attributes": [["tag", 3]]}]},
        {"class": "RecordingView", "outlet": "recorder", "attributes": [["tag", 4]]}]}})",
                               "Order", owner);
    // Views wake children before parents, depth first: 3 before 2, the whole first subtree before
    // 4, and the root last. Tag 4 is bound to an outlet, and it still wakes after all binding is
    // done.
    EXPECT_EQ(events(), (std::vector<std::string>{"awake 3", "awake 2", "awake 4", "awake 1"}));
}

// With no owner passed, a root that is itself a NibOwner binds its subviews' outlets.
TEST_F(LayoutLoaderTest, RootThatIsAnOwnerTakesItsSubviewsOutletsWhenNoOwnerIsGiven) {
    auto root = LayoutLoader::loadFromText(R"({"root": {"class": "TestCell", "subviews": [
        {"class": "RecordingView", "outlet": "label", "attributes": [["tag", 9]]}]}})",
                                           "Cell", nullptr);
    auto cell = std::dynamic_pointer_cast<TestCell>(root);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->label.lock(), root->subviews()[0]);
    EXPECT_TRUE(cell->labelBoundWhenAwake);
    // The subview wakes before the cell, and labelBoundWhenAwake shows the outlet was bound first.
    EXPECT_EQ(events(), (std::vector<std::string>{"awake 9", "awake cell"}));
}

TEST_F(LayoutLoaderTest, LoadsFromTheLayoutsFolderOfABundleOrItsTop) {
    auto bundle = Bundle::inMemory("LoaderTests", {
        {"layouts/Screen.json", R"({"root": {"class": "UIView", "attributes": [["tag", 5]]}})"},
        {"Loose.json", R"({"root": {"class": "UIView", "attributes": [["tag", 6]]}})"},
    });
    // Screen is found under layouts/ and Loose at the bundle's top.
    EXPECT_EQ(LayoutLoader::load("Screen", bundle, nullptr)->tag(), 5);
    EXPECT_EQ(LayoutLoader::load("Loose", bundle, nullptr)->tag(), 6);
    EXPECT_TRUE(LayoutLoader::hasLayout("Screen", bundle));
    EXPECT_FALSE(LayoutLoader::hasLayout("Missing", bundle));
}

// Cells come from one file again and again: a builder reads and parses it once, and every call
// builds a new tree whose outlets bind to that tree.
TEST_F(LayoutLoaderTest, ABuilderReadsItsFileOnceAndBuildsANewTreeAtEveryCall) {
    std::string pattern = (std::filesystem::temp_directory_path() / "uikit-layouts-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    std::filesystem::create_directories(folder / "layouts");
    std::ofstream(folder / "layouts" / "Cell.json") << R"({"root": {"class": "TestCell", "subviews": [
        {"class": "RecordingView", "outlet": "label", "attributes": [["tag", 4]]}]}})";
    // The builder reads and parses the file once and keeps the parsed document.
    const auto build = LayoutLoader::builder("Cell", Bundle::atPath(folder));
    const auto first = std::dynamic_pointer_cast<TestCell>(build(nullptr));
    // The folder is deleted between calls. The second build succeeds only because the document is
    // already held in memory.
    std::filesystem::remove_all(folder);
    const auto second = std::dynamic_pointer_cast<TestCell>(build(nullptr));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    ASSERT_NE(second->label.lock(), nullptr);
    // Each call gives a new tree, and the outlet of each cell binds inside its own tree.
    EXPECT_NE(first->label.lock(), second->label.lock());
    EXPECT_EQ(second->label.lock()->tag(), 4);
}

// A bundle keeps its parsed layout files: trees built from one document share no views and no
// values, and a file on disk that changed is read again.
TEST_F(LayoutLoaderTest, TreesFromAKeptLayoutShareNothingAndAChangedFileIsReadAgain) {
    std::string pattern = (std::filesystem::temp_directory_path() / "uikit-layouts-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    std::filesystem::create_directories(folder / "layouts");
    const auto file = folder / "layouts" / "Card.json";
    std::ofstream(file) << R"({"root": {"class": "UIView", "frame": [0, 0, 100, 50], "subviews": [
        {"class": "RecordingView", "attributes": [["tag", 4], ["rec.text", "Hello"]]}]}})";
    const auto bundle = Bundle::atPath(folder);

    const auto first = LayoutLoader::load("Card", bundle, nullptr);
    first->setFrame(CGRect(1, 2, 3, 4));
    first->subviews()[0]->setTag(9);
    // The first tree is changed in its frame, a subview's tag and its child list, so the second
    // load can show it shares none of this.
    first->addSubview(std::make_shared<UIView>());
    const auto second = LayoutLoader::load("Card", bundle, nullptr);
    EXPECT_EQ(second->frame(), CGRect(0, 0, 100, 50));
    ASSERT_EQ(second->subviews().size(), 1u);
    EXPECT_NE(second->subviews()[0], first->subviews()[0]);
    EXPECT_EQ(second->subviews()[0]->tag(), 4);
    const auto recorder = std::dynamic_pointer_cast<RecordingView>(second->subviews()[0]);
    ASSERT_NE(recorder, nullptr);
    ASSERT_EQ(recorder->received.size(), 1u);
    EXPECT_EQ(recorder->received[0].second.asString(), "Hello");

    std::ofstream(file, std::ios::trunc) << R"({"root": {"class": "UIView", "attributes": [["tag", 7]]}})";
    // The modification time is moved 2 seconds forward so the bundle sees a newer file than the
    // one it kept, even where file times are coarse.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
    const auto changed = LayoutLoader::load("Card", bundle, nullptr);
    EXPECT_EQ(changed->tag(), 7);
    // The rewritten document has no subviews, so nothing of the old tree or old parse is reused.
    EXPECT_TRUE(changed->subviews().empty());
    std::filesystem::remove_all(folder);
}

TEST_F(LayoutLoaderTest, KnowsThePlatformClassesAndTakesNewOnes) {
    for (const char* name : {"UIView", "UIControl", "UILabel", "UIButton", "UIImageView", "UITextField",
                             "UITextView", "UISegmentedControl", "UIScrollView", "UITableView", "UITableViewCell",
                             "UICollectionView", "UICollectionViewCell", "UICollectionReusableView",
                             "UIActivityIndicatorView", "UIRefreshControl"}) {
        EXPECT_TRUE(LayoutLoader::isClassRegistered(name)) << name;
        // The tree is built from a bare class name, with no frame or attributes, and className()
        // reports the registered name.
        auto view = LayoutLoader::loadFromText(std::string(R"({"root": {"class": ")") + name + "\"}}", "Platform", nullptr);
        EXPECT_EQ(view->className(), name);
    }
    EXPECT_FALSE(LayoutLoader::isClassRegistered("LoaderTestsLateView"));
    // A factory can be registered after startup, and the loader uses it for later loads, as the
    // tag 42 set inside it shows.
    LayoutLoader::registerFactory("LoaderTestsLateView", [] {
        auto view = std::make_shared<UIView>();
        view->setTag(42);
        return view;
    });
    EXPECT_EQ(LayoutLoader::loadFromText(R"({"root": {"class": "LoaderTestsLateView"}})", "Late", nullptr)->tag(), 42);
}

using LayoutLoaderDeathTest = LayoutLoaderTest;

TEST_F(LayoutLoaderDeathTest, StopsWithAClearMessageOnEveryMistakeInALayoutFile) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each pair is a broken layout and a substring of the message it must print. The messages name
    // the layout file, the class, the key or the owner and its class name.
    const Case cases[] = {
        {"{ not json", R"(layout file "Broken": not valid JSON)"},
        {R"({"root": {"class": "UIMissing"}})", R"(layout file "Broken": unknown class "UIMissing")"},
        {R"({"root": {"class": "UIView", "attributes": [["textt", "a"]]}})",
         R"(layout file "Broken": class "UIView" has no attribute key "textt")"},
        {R"({"root": {"class": "UIView", "outlet": "missing"}})",
         R"(class "UIView": the owner "TestOwner" has no outlet "missing")"},
        {R"({"root": {"class": "UIView", "outlet": "recorder"}})",
         R"(class "UIView": the outlet "recorder" of "TestOwner" does not take this class)"},
        {R"({"root": {"class": "UIControl", "actions": [{"event": "touchUpInside", "action": "missing"}]}})",
         R"(class "UIControl": the owner "TestOwner" has no action "missing")"},
        {R"({"root": {"class": "UIControl", "actions": [{"event": "tap", "action": "tapped"}]}})",
         R"(class "UIControl", key "tap": unknown control event)"},
        {R"({"root": {"class": "UIView", "actions": [{"event": "touchUpInside", "action": "tapped"}]}})",
         R"(class "UIView" is not a control)"},
        {R"({"root": {"class": "UIView", "connections": {"dataSource": "owner"}}})",
         R"(class "UIView" has no connection key "dataSource")"},
        {R"({"root": {"class": "ConnectableView", "connections": {"dataSource": "file"}}})",
         R"(key "dataSource": only "owner" can be connected)"},
        {R"({"root": {"class": "UIView", "attributes": [["backgroundColor", "#FFF"]]}})",
         R"(class "UIView", key "backgroundColor": unreadable value)"},
        {R"({"root": {"class": "UIView", "attributes": [["frame", [1, 2, 3]]]}})",
         R"(class "UIView", key "frame": unreadable value)"},
        {R"({"root": {"class": "UIView", "colour": "#FFFFFF"}})", R"(object: unknown member "colour")"},
        {R"({"class": "TestOwner"})", R"(no "root" object)"},
        {R"({"root": {"class": "UIView", "constraints": [{"attribute": "width"}]}})",
         R"(class "UIView", a constraint: unknown attribute "width")"},
        {R"({"root": {"class": "UIView", "constraints": [{"attribute": "height", "outlet": "title"}]}})",
         R"(the owner "TestOwner" has no constraint outlet "title")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Each case is loaded as "Broken" with the fixture's TestOwner, which is the name the
        // expected messages quote.
        EXPECT_DEATH(LayoutLoader::loadFromText(c.json, "Broken", owner), testing::HasSubstr(c.message));
    }
}

TEST_F(LayoutLoaderDeathTest, StopsWhenBindingNeedsAnOwnerThatIsMissing) {
    // Binding an outlet with no owner passed, and with a root that is not a NibOwner, stops the
    // process.
    EXPECT_DEATH(LayoutLoader::loadFromText(R"({"root": {"class": "UIView", "outlet": "title"}})", "Ownerless", nullptr),
                 testing::HasSubstr(R"(outlet "title" but the layout has no owner)"));
}

TEST_F(LayoutLoaderDeathTest, StopsWhenTheLayoutFileIsNotInTheBundle) {
    auto bundle = Bundle::inMemory("LoaderTests", {});
    EXPECT_DEATH(LayoutLoader::load("Nowhere", bundle, owner),
                 testing::HasSubstr(R"(layout file "Nowhere": not found in bundle "LoaderTests")"));
    // Creating the builder does not read the file, so a missing layout stops only at the first
    // build.
    const auto build = LayoutLoader::builder("Nowhere", bundle);  // nothing is read before the first call
    EXPECT_DEATH(build(owner), testing::HasSubstr(R"(layout file "Nowhere": not found in bundle "LoaderTests")"));
}

}  // namespace
