/*
 * Tests how ScreenPrinter turns the visible screen into a ScreenSnapshot: which views become
 * elements, in what order, and with what kind and text. It also tests how ScreenSnapshot finds
 * elements by text or by number, and how DemoConsole sets library lines apart. The fixture puts a
 * root screen in a navigation controller inside a key, visible window. capture lays the window out
 * and captures the visible screen. texts reads the elements, showing loading placeholders as
 * "(loading)". lines() starts with a "== class ==" header, then numbered lines such as " 1. [kind]
 * text".
 */
#include "demo/DemoConsole.h"
#include "demo/ScreenPrinter.h"

#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewFlowLayout.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"
#include "platform/widgets/DLRadioButton.h"
#include "platform/widgets/DropDown.h"
#include "platform/widgets/ImageSlideshow.h"
#include "platform/widgets/InputSource.h"
#include "platform/widgets/Loaf.h"
#include "platform/widgets/LoafView.h"
#include "platform/widgets/ReadMoreTextView.h"
#include "platform/widgets/SkeletonView.h"

#include <gtest/gtest.h>

using namespace quil_platform;

namespace demo {
namespace {

// Returns a label with the given text at the given frame. Tests place labels by frame because
// print order follows position on screen.
std::shared_ptr<UILabel> label(const std::string& text, CGRect frame) {
    auto view = std::make_shared<UILabel>(frame);
    view->setText(text);
    return view;
}

// Rows titled "Row 0", "Row 1", ...; the first `loadingRows` show their loading skeleton.
class RowSource : public UITableViewDataSource {
public:
    // For example, RowSource(3, 1) gives rows "Row 0" to "Row 2", of which only "Row 0" shows its
    // loading skeleton.
    RowSource(int rows, int loadingRows) : rows_(rows), loadingRows_(loadingRows) {}
    int numberOfRowsInSection(UITableView&, int) override { return rows_; }
    // showAnimatedSkeleton on the first loadingRows cells makes the printer report them as loading
    // instead of by their label text.
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& indexPath) override {
        auto cell = table.dequeueReusableCell("Row", indexPath);
        cell->addSubview(label("Row " + std::to_string(indexPath.row()), CGRect(16, 0, 200, 44)));
        if (indexPath.row() < loadingRows_) showAnimatedSkeleton(*cell);
        return cell;
    }

private:
    int rows_;
    int loadingRows_;
};

// Two sections of one item each, every section headed by its name.
class HeadedSections : public UICollectionViewDataSource {
public:
    int numberOfSections(UICollectionView&) override { return 2; }
    int numberOfItemsInSection(UICollectionView&, int) override { return 1; }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collection, const IndexPath& indexPath) override {
        auto cell = collection.dequeueReusableCell("Item", indexPath);
        cell->addSubview(label("item " + std::to_string(indexPath.section), CGRect(0, 0, 100, 20)));
        return cell;
    }
    std::shared_ptr<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView& collection,
                                                                                const std::string& kind,
                                                                                const IndexPath& indexPath) override {
        // Section 0's header reads "First group"; any other section's reads "Second group".
        auto header = collection.dequeueReusableSupplementaryView(kind, "Header", indexPath);
        header->addSubview(label(indexPath.section == 0 ? "First group" : "Second group", CGRect(0, 0, 200, 20)));
        return header;
    }
};

class ScreenPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen = std::make_shared<UIViewController>();
        navigation = UINavigationController::make(screen);
        window = UIWindow::make();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }

    // Captures the navigation controller's visible screen, so after a push the pushed screen is
    // the one printed.
    ScreenSnapshot capture() {
        window->layoutIfNeeded();
        return ScreenPrinter().capture(*navigation->visibleViewController(), *window);
    }

    // Static, so a test can turn any snapshot into texts, including one captured before a change.
    static std::vector<std::string> texts(const ScreenSnapshot& snapshot) {
        std::vector<std::string> result;
        for (const auto& element : snapshot.elements) result.push_back(element.loading ? "(loading)" : element.text);
        return result;
    }

    std::shared_ptr<UIViewController> screen;
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<UIWindow> window;
};

// "top" is at y 100, "left" and "right" share y 200 at x 10 and x 250, and the button is at y 300.
// Elements are ordered by line first, then along the line. The layout direction is shared
// application state, so it is set back to left-to-right at the end.
TEST_F(ScreenPrinterTest, ReadsTopToBottomThenAlongTheLine) {
    auto& view = screen->view();
    view->addSubview(label("left", CGRect(10, 200, 100, 20)));
    view->addSubview(label("right", CGRect(250, 200, 100, 20)));
    view->addSubview(label("top", CGRect(120, 100, 100, 20)));
    auto button = std::make_shared<UIButton>(CGRect(10, 300, 100, 40));
    button->setTitle("Go", UIControlState::normal);
    view->addSubview(button);

    EXPECT_EQ(texts(capture()), (std::vector<std::string>{"top", "left", "right", "Go"}));
    // A right-to-left interface is read from right to left along each line.
    UIApplication::shared().setSystemLayoutDirection(UIUserInterfaceLayoutDirection::rightToLeft);
    EXPECT_EQ(texts(capture()), (std::vector<std::string>{"top", "right", "left", "Go"}));
    UIApplication::shared().setSystemLayoutDirection(UIUserInterfaceLayoutDirection::leftToRight);
}

// A slide that loads nothing.
class StillSource : public InputSource {
public:
    // load never calls its callback, so no image ever arrives. The slideshow then prints only its
    // page position.
    void load(const std::shared_ptr<UIImageView>&, Callback) override {}
    void cancelLoad(UIImageView&) override {}
};

// Before any input the slideshow reads "(no images)". With two inputs, page index 1 reads "2/2".
// Radio buttons print "( )" or "(*)" before their titles. The toast prints last with kind toast.
// After dismissAll only the three screen elements remain.
TEST_F(ScreenPrinterTest, SlideshowsRadioButtonsAndToastsReadAsAPersonSeesThem) {
    auto& view = screen->view();
    auto slideshow = std::make_shared<ImageSlideshow>(CGRect(0, 100, 300, 150));
    view->addSubview(slideshow);
    std::vector<std::shared_ptr<DLRadioButton>> radios;
    for (const char* title : {"Package", "Your own"}) {
        // The second radio button's x comes from how many buttons already exist: 10 + 150 × 0 =
        // 10, then 10 + 150 × 1 = 160. Both sit on y 300 and read left to right.
        auto radio = std::make_shared<DLRadioButton>(CGRect(10 + 150 * radios.size(), 300, 140, 30));
        radio->setTitle(title, UIControlState::normal);
        view->addSubview(radio);
        radios.push_back(radio);
    }
    // Groups the two buttons, so tapping "Your own" selects it and leaves "Package" unselected.
    radios[0]->setOtherButtons({radios[1]});
    EXPECT_EQ(texts(capture()), (std::vector<std::string>{"(no images)", "( ) Package", "( ) Your own"}));

    slideshow->setImageInputs({std::make_shared<StillSource>(), std::make_shared<StillSource>()});
    slideshow->setCurrentPage(1, false);
    radios[1]->simulateTap();
    Loaf("Enter a budget", Loaf::State::error, Loaf::Location::bottom, Loaf::Direction::vertical,
         Loaf::Direction::vertical, screen).show();
    const auto snapshot = capture();
    EXPECT_EQ(texts(snapshot), (std::vector<std::string>{"2/2", "( ) Package", "(*) Your own", "Enter a budget"}));
    EXPECT_EQ(snapshot.elements.front().kind, ScreenElement::Kind::slideshow);
    EXPECT_EQ(snapshot.elements.back().kind, ScreenElement::Kind::toast);
    Loaf::dismissAll();
    EXPECT_EQ(texts(capture()).size(), 3u);
}

// A toast at the top of the screen still prints last, so it renumbers none of the screen's own
// elements, and it is told apart from the screen's labels.
TEST_F(ScreenPrinterTest, AToastPrintsLastWhereverItShows) {
    screen->view()->addSubview(label("below the toast", CGRect(10, 300, 200, 20)));
    auto anchor = std::make_shared<UITextField>(CGRect(10, 100, 300, 40));
    screen->view()->addSubview(anchor);
    auto dropDown = std::make_shared<DropDown>();
    dropDown->setAnchorView(anchor);
    dropDown->setDataSource({"Kia"});
    window->layoutIfNeeded();
    // Laid out before show, so the anchor field already has its frame. The ASSERT stops the test
    // if the drop-down did not show.
    ASSERT_TRUE(dropDown->show());
    // Taken with the drop-down open, so its entry block is part of what the toast must not
    // renumber.
    const auto before = capture().lines();
    Loaf("Saved", Loaf::State::success, Loaf::Location::top, Loaf::Direction::vertical, Loaf::Direction::vertical,
         screen).show();

    const auto snapshot = capture();
    auto lines = snapshot.lines();
    ASSERT_EQ(lines.size(), before.size() + 1);
    // The three elements captured before keep their numbers. The toast, though shown at the top,
    // takes number 4 after them.
    EXPECT_EQ(lines.back(), " 4. [toast] Saved");
    lines.pop_back();
    EXPECT_EQ(lines, before);
    // The toast is found by its text, unlike a plain label.
    EXPECT_EQ(snapshot.elementShowing("Saved"), &snapshot.elements.back()) << "a toast is tapped by its text";
    Loaf::dismissAll();
    dropDown->hide();
}

// The bar mirrors itself in a right-to-left interface: the back item, on the right, is still read
// first.
TEST_F(ScreenPrinterTest, TheBarIsReadAsItIsLaidOut) {
    auto second = std::make_shared<UIViewController>();
    navigation->pushViewController(second, false);
    second->navigationItem()->setRightBarButtonItem(
        std::make_shared<UIBarButtonItem>(std::optional<std::string>("Done"), UIBarButtonItemStyle::plain, nullptr, ""));
    // Both directions expect the same kinds in the same order: the pushed screen's back item, then
    // the "Done" button.
    const struct {
        UIUserInterfaceLayoutDirection direction;
        std::vector<ScreenElement::Kind> kinds;
    } cases[] = {
        {UIUserInterfaceLayoutDirection::leftToRight, {ScreenElement::Kind::back, ScreenElement::Kind::button}},
        {UIUserInterfaceLayoutDirection::rightToLeft, {ScreenElement::Kind::back, ScreenElement::Kind::button}},
    };
    for (const auto& c : cases) {
        UIApplication::shared().setSystemLayoutDirection(c.direction);
        const auto snapshot = capture();
        std::vector<ScreenElement::Kind> kinds;
        for (const auto& element : snapshot.elements) kinds.push_back(element.kind);
        EXPECT_EQ(kinds, c.kinds);
    }
    // The layout direction is shared by the whole application, so it is restored for later tests.
    UIApplication::shared().setSystemLayoutDirection(UIUserInterfaceLayoutDirection::leftToRight);
}

// A screen's own back item shows an arrow image, whose name means nothing to a reader: it prints as
// the bar's own back button does; a titled one prints its title.
TEST_F(ScreenPrinterTest, EveryBackButtonWithoutATitlePrintsAlike) {
    // Three cases: no item of the screen's own, which leaves the bar's back button; an item
    // showing only the arrow image; and a titled item. The first two both print "< Back". barItem
    // holds the screen's own item, and is empty when there is none.
    const auto arrow = std::make_shared<UIImage>(nullptr, 1, UIImageOrientation::up, "ArrowBackBlack");
    const struct {
        std::shared_ptr<UIBarButtonItem> item;
        const char* printed;
    } cases[] = {
        {nullptr, "< Back"},
        {std::make_shared<UIBarButtonItem>(arrow, UIBarButtonItemStyle::plain, nullptr, ""), "< Back"},
        {std::make_shared<UIBarButtonItem>(std::optional<std::string>("Close"), UIBarButtonItemStyle::plain, nullptr, ""),
         "Close"},
    };
    for (const auto& c : cases) {
        auto second = std::make_shared<UIViewController>();
        second->navigationItem()->setLeftBarButtonItem(c.item);
        navigation->pushViewController(second, false);
        const auto snapshot = capture();
        ASSERT_FALSE(snapshot.elements.empty());
        // No title is set on the pushed screen, so lines()[1] is the first element's line rather
        // than a title line.
        EXPECT_EQ(snapshot.lines()[1], std::string(" 1. [back] ") + c.printed);
        EXPECT_EQ(snapshot.elements.front().barItem.lock(), c.item);
        // Popped so that each case pushes onto the root screen again.
        navigation->popViewController(false);
    }
}

// Left out: a hidden label, a label with alpha 0, a label inside a hidden container, a label far
// below the window, and a label with empty text. Only "shown" prints.
TEST_F(ScreenPrinterTest, LeavesOutWhatAPersonCannotSee) {
    auto& view = screen->view();
    auto hidden = label("hidden", CGRect(10, 100, 100, 20));
    hidden->setHidden(true);
    auto transparent = label("transparent", CGRect(10, 130, 100, 20));
    transparent->setAlpha(0);
    auto container = std::make_shared<UIView>(CGRect(0, 160, 375, 100));
    container->setHidden(true);
    container->addSubview(label("inside hidden", CGRect(0, 0, 100, 20)));
    view->addSubview(hidden);
    view->addSubview(transparent);
    view->addSubview(container);
    view->addSubview(label("below the screen", CGRect(10, 2000, 100, 20)));
    view->addSubview(label("", CGRect(10, 300, 100, 20)));
    view->addSubview(label("shown", CGRect(10, 400, 100, 20)));

    EXPECT_EQ(texts(capture()), (std::vector<std::string>{"shown"}));
}

// With RowSource(3, 1) the loading row is still element 1, printed as "(loading)". Each row keeps
// its index path.
TEST_F(ScreenPrinterTest, RowsShowTheirTextsAndPlaceholdersShowLoading) {
    auto source = std::make_shared<RowSource>(3, 1);
    auto table = std::make_shared<UITableView>(CGRect(0, 0, 375, 812));
    table->registerClass<UITableViewCell>("Row");
    table->setDataSource(source);
    screen->view()->addSubview(table);

    const auto snapshot = capture();
    ASSERT_EQ(snapshot.elements.size(), 3u);
    EXPECT_TRUE(snapshot.elements[0].loading);
    EXPECT_EQ(snapshot.elements[1].text, "Row 1");
    EXPECT_EQ(snapshot.elements[1].indexPath, IndexPath::forRow(1));
    EXPECT_EQ(snapshot.lines()[1], " 1. [row] (loading)");
    EXPECT_EQ(snapshot.lines()[3], " 3. [row] Row 2");
    // A placeholder is never what a text names.
    EXPECT_EQ(snapshot.elementShowing("Row 0"), nullptr);
    EXPECT_EQ(snapshot.elementShowing("row 2"), &snapshot.elements[2]);
}

// An empty field prints "(empty: <placeholder>)". Segments print numbered from 1, with the
// selected one between asterisks: index 1 gives "*2:Branches*". Once the field has text, the text
// prints instead.
TEST_F(ScreenPrinterTest, ControlsPrintTheirState) {
    auto field = std::make_shared<UITextField>(CGRect(10, 100, 300, 40));
    field->setPlaceholder("Search");
    auto segments = std::make_shared<UISegmentedControl>(std::vector<std::string>{"Services", "Branches"});
    segments->setFrame(CGRect(10, 200, 300, 30));
    segments->setSelectedSegmentIndex(1);
    screen->view()->addSubview(field);
    screen->view()->addSubview(segments);

    EXPECT_EQ(texts(capture()), (std::vector<std::string>{"(empty: Search)", "1:Services  *2:Branches*"}));
    field->setText("cairo");
    EXPECT_EQ(capture().elements.front().text, "cairo");
}

// The header line names the screen's class. The title goes both into snapshot.title and into the
// line "title: Second". shows looks for text in the printed lines, so "[back]" is found and
// "[row]" is not.
TEST_F(ScreenPrinterTest, APushedScreenHasTitleAndBack) {
    auto second = std::make_shared<UIViewController>();
    second->setTitle("Second");
    navigation->pushViewController(second, false);

    const auto snapshot = capture();
    EXPECT_EQ(snapshot.title, "Second");
    ASSERT_FALSE(snapshot.elements.empty());
    EXPECT_EQ(snapshot.elements.front().kind, ScreenElement::Kind::back);
    EXPECT_EQ(snapshot.lines()[0], "== UIViewController ==");
    EXPECT_EQ(snapshot.lines()[1], "title: Second");
    EXPECT_TRUE(snapshot.shows("[back]"));
    EXPECT_FALSE(snapshot.shows("[row]"));
}

// Lookup tries exact text, then a whole " | " part, then a case-insensitive substring. A plain
// label is never a match, so "Cart" finds the button (4th), not the label. "3 items" finds the
// part of "Cart | 3 items". "my cart" finds a substring. element(n) counts from 1, so 0 and 5 find
// nothing.
TEST(ScreenSnapshotLookup, ExactTextBeatsAPartAndAPartBeatsASubstring) {
    ScreenSnapshot snapshot;
    auto element = [](ScreenElement::Kind kind, std::string text) {
        ScreenElement e;
        e.kind = kind;
        e.text = std::move(text);
        return e;
    };
    snapshot.elements = {element(ScreenElement::Kind::label, "Cart"), element(ScreenElement::Kind::row, "My Cart items"),
                         element(ScreenElement::Kind::row, "Cart | 3 items"), element(ScreenElement::Kind::button, "Cart")};
    EXPECT_EQ(snapshot.elementShowing("Cart"), &snapshot.elements[3]);
    EXPECT_EQ(snapshot.elementShowing("3 items"), &snapshot.elements[2]);
    EXPECT_EQ(snapshot.elementShowing("my cart"), &snapshot.elements[1]);
    EXPECT_EQ(snapshot.elementShowing("nothing"), nullptr);
    EXPECT_EQ(snapshot.element(4), &snapshot.elements[3]);
    EXPECT_EQ(snapshot.element(0), nullptr);
    EXPECT_EQ(snapshot.element(5), nullptr);
}

// Both tabs fill one container and the newer one is added last, so only "newer tab" prints, then
// "beside".
TEST_F(ScreenPrinterTest, AChildScreenUnderANewerOneInItsContainerIsNotPrinted) {
    auto container = std::make_shared<UIView>(CGRect(0, 100, 375, 300));
    screen->view()->addSubview(container);
    for (const char* name : {"older tab", "newer tab"}) {
        auto tab = std::make_shared<UIViewController>();
        tab->view()->setFrame(container->bounds());
        tab->view()->addSubview(label(name, CGRect(10, 10, 200, 20)));
        container->addSubview(tab->view());
        screen->addChild(tab);
    }
    // A plain view over a screen's view hides nothing: only a newer screen does.
    screen->view()->addSubview(label("beside", CGRect(10, 500, 100, 20)));
    EXPECT_EQ(texts(capture()), (std::vector<std::string>{"newer tab", "beside"}));
}

// The 375-by-30 header reference size gives every section a header, printed before its section's
// item.
TEST_F(ScreenPrinterTest, SectionHeadersPrintAsLabelsBeforeTheirItems) {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setHeaderReferenceSize(CGSize{375, 30});
    auto collection = std::make_shared<UICollectionView>(CGRect(0, 0, 375, 600), layout);
    auto source = std::make_shared<HeadedSections>();
    collection->registerClass<UICollectionViewCell>("Item");
    collection->registerSupplementaryClass(UICollectionView::elementKindSectionHeader, "Header",
                                           [] { return std::make_shared<UICollectionReusableView>(); });
    collection->setDataSource(source);
    screen->view()->addSubview(collection);
    EXPECT_EQ(texts(capture()), (std::vector<std::string>{"First group", "item 0", "Second group", "item 1"}));
}

// Side by side, each with its own button under its name, as a services tab's packages.
class PackageItems : public UICollectionViewDataSource {
public:
    // Three items, each with its name at the top and a "More details" button 40 points lower
    // inside the cell.
    int numberOfItemsInSection(UICollectionView&, int) override { return 3; }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collection, const IndexPath& indexPath) override {
        auto cell = collection.dequeueReusableCell("Item", indexPath);
        const auto reused = cell->subviews();
        // Clears what an earlier pass added, so a cell dequeued again after reloadData holds just
        // one label and one button.
        for (const auto& old : reused) old->removeFromSuperview();
        cell->addSubview(label("package " + std::to_string(indexPath.item), CGRect(0, 0, 100, 20)));
        auto more = std::make_shared<UIButton>(CGRect(0, 40, 100, 20));
        more->setTitle("More details", UIControlState::normal);
        cell->addSubview(more);
        return cell;
    }
};

// The 110-wide items sit side by side in a horizontal layout that is 80 high. Each button still
// prints right after its own cell's name, not after all the names. Mirrored for right-to-left, the
// cell order may change, but positions 1, 3 and 5 must still be "More details", so each name is
// still followed by its button.
TEST_F(ScreenPrinterTest, ACellsOwnButtonsFollowTheirCell) {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::horizontal);
    layout->setItemSize(CGSize{110, 70});
    auto collection = std::make_shared<UICollectionView>(CGRect(0, 100, 375, 80), layout);
    auto source = std::make_shared<PackageItems>();
    collection->registerClass<UICollectionViewCell>("Item");
    collection->setDataSource(source);
    screen->view()->addSubview(collection);
    screen->view()->addSubview(label("below", CGRect(0, 300, 100, 20)));
    const std::vector<std::string> inCellOrder{"package 0", "More details", "package 1", "More details",
                                               "package 2", "More details", "below"};
    EXPECT_EQ(texts(capture()), inCellOrder);
    UIApplication::shared().setSystemLayoutDirection(UIUserInterfaceLayoutDirection::rightToLeft);
    collection->reloadData();
    const auto mirrored = texts(capture());
    UIApplication::shared().setSystemLayoutDirection(UIUserInterfaceLayoutDirection::leftToRight);
    ASSERT_EQ(mirrored.size(), inCellOrder.size());
    for (std::size_t i = 1; i < 6; i += 2) EXPECT_EQ(mirrored[i], "More details") << i;
}

// The about text's link and a toast are labels that react to a tap, so a text names them.
TEST_F(ScreenPrinterTest, ALinkOfACutTextIsTappedByItsText) {
    // Limited to one line, the 200-character text is cut and shows "Read more", which is found by
    // text and belongs to this view. A plain label is not named. After the tap the link reads
    // "Read less", and the whole text prints on one line, with its line break shown as " ¶ ".
    auto about = std::make_shared<ReadMoreTextView>(CGRect(0, 100, 100, 40));
    about->setMaximumNumberOfLines(1);
    about->setAttributedReadMoreText(ReadMoreTextView::AttributedText{"Read more", UIColor::black(), 1});
    about->setAttributedReadLessText(ReadMoreTextView::AttributedText{"Read less", UIColor::black(), 1});
    about->setText(std::string(200, 'a') + "\nsecond paragraph");
    screen->view()->addSubview(about);
    screen->view()->addSubview(label("a plain label", CGRect(0, 300, 100, 20)));

    auto snapshot = capture();
    ASSERT_NE(snapshot.elementShowing("Read more"), nullptr);
    EXPECT_EQ(snapshot.elementShowing("Read more")->view.lock(), about);
    EXPECT_EQ(snapshot.elementShowing("a plain label"), nullptr) << "a label that takes no tap is not named";
    about->simulateTapOnLink();
    snapshot = capture();
    ASSERT_NE(snapshot.elementShowing("Read less"), nullptr);
    // Whole, the text keeps to one printed line.
    EXPECT_EQ(snapshot.lines()[1], " 1. [label] " + std::string(200, 'a') + " ¶ second paragraph Read less");
}

// describe writes "[kind] text" and appends " [selected]" only when the element is selected.
TEST(ScreenElementDescription, AChosenCellIsMarkedAfterItsText) {
    ScreenElement item;
    item.kind = ScreenElement::Kind::item;
    item.text = "Gold night | 125000.5 EGP";
    EXPECT_EQ(describe(item), "[item] Gold night | 125000.5 EGP");
    item.selected = true;
    EXPECT_EQ(describe(item), "[item] Gold night | 125000.5 EGP [selected]");
}

// A shown drop-down hides the fields under it; its entries follow the screen as a block.
TEST_F(ScreenPrinterTest, AnOverlayHidesWhatItCoversAndPrintsItsEntriesAfterTheScreen) {
    // The drop-down opens under its field at y 100. It hides "covered" at y 160 and leaves
    // "beside" at y 700. Its entries follow the screen under a "-- drop-down --" line. Their
    // numbering continues: the field is 1, "beside" 2, "Kia" 3, "BMW" 4.
    auto& view = screen->view();
    auto anchor = std::make_shared<UITextField>(CGRect(10, 100, 300, 40));
    anchor->setPlaceholder("Brand");
    view->addSubview(anchor);
    view->addSubview(label("covered", CGRect(10, 160, 300, 40)));
    view->addSubview(label("beside", CGRect(10, 700, 300, 40)));
    auto dropDown = std::make_shared<DropDown>();
    dropDown->setAnchorView(anchor);
    dropDown->setDataSource({"Kia", "BMW"});
    window->layoutIfNeeded();
    ASSERT_TRUE(dropDown->show());

    const auto snapshot = capture();
    EXPECT_EQ(texts(snapshot), (std::vector<std::string>{"(empty: Brand)", "beside", "Kia", "BMW"}));
    const auto lines = snapshot.lines();
    const std::vector<std::string> tail(lines.end() - 3, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"-- drop-down --", " 3. [item] Kia", " 4. [item] BMW"}));
    dropDown->hide();
}

// A row partly scrolled under the top of its list is read where it shows: after what lies above.
TEST_F(ScreenPrinterTest, ARowScrolledUnderTheTopOfItsListIsReadBelowWhatIsAbove) {
    // The table starts at y 132 and the label sits at y 96. With a 40-point offset, Row 0 is
    // partly scrolled away, but its visible part begins at the table's top, below the label, so
    // the label prints first.
    auto source = std::make_shared<RowSource>(30, 0);
    auto table = std::make_shared<UITableView>(CGRect(0, 132, 375, 680));
    table->registerClass<UITableViewCell>("Row");
    table->setDataSource(source);
    screen->view()->addSubview(label("5 more results", CGRect(16, 96, 343, 28)));
    screen->view()->addSubview(table);
    window->layoutIfNeeded();
    table->setContentOffset(CGPoint{0, 40});

    const auto found = texts(capture());
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found[0], "5 more results");
    EXPECT_EQ(found[1], "Row 0");
}

// "Kia" matches one element exactly and beats "Kia Motors" and "Kia Service". "kia " matches only
// as a substring of those two, numbered 1 and 3. elementsShowing returns both, but elementShowing
// returns nothing when several match. "auto" matches only "Nile Auto".
TEST(ScreenSnapshotLookup, AnExactTextWinsAndSeveralPartialMatchesNameNone) {
    ScreenSnapshot snapshot;
    auto element = [](ScreenElement::Kind kind, std::string text) {
        ScreenElement e;
        e.kind = kind;
        e.text = std::move(text);
        return e;
    };
    snapshot.elements = {element(ScreenElement::Kind::item, "Kia Motors"), element(ScreenElement::Kind::item, "Kia"),
                         element(ScreenElement::Kind::item, "Kia Service"), element(ScreenElement::Kind::row, "Nile Auto")};
    EXPECT_EQ(snapshot.elementShowing("Kia"), &snapshot.elements[1]);
    const auto several = snapshot.elementsShowing("kia ");
    ASSERT_EQ(several.size(), 2u);
    EXPECT_EQ(snapshot.numberOf(*several[0]), 1);
    EXPECT_EQ(snapshot.numberOf(*several[1]), 3);
    EXPECT_EQ(snapshot.elementShowing("kia "), nullptr);
    EXPECT_EQ(snapshot.elementShowing("auto"), &snapshot.elements[3]);
}

// Several elements that a text names alike are all found, so that none is taken for the others.
TEST(ScreenSnapshotLookup, SeveralEqualMatchesAreAllFound) {
    // "View all" matches the two buttons (2 and 4) exactly, which beats the rows that only contain
    // it as a part. Being two, they name nothing through elementShowing. "Spare parts" matches row
    // 3's whole part, which showsExactly counts as exact, while the plain label 5 is never a
    // match. "a" reaches every element except that label.
    auto element = [](ScreenElement::Kind kind, std::string text) {
        ScreenElement e;
        e.kind = kind;
        e.text = std::move(text);
        return e;
    };
    ScreenSnapshot snapshot;
    snapshot.elements = {element(ScreenElement::Kind::row, "Maintenance | View all"),
                         element(ScreenElement::Kind::button, "View all"), element(ScreenElement::Kind::row, "Spare parts | View all"),
                         element(ScreenElement::Kind::button, "View all"), element(ScreenElement::Kind::label, "Spare parts")};
    const struct {
        const char* text;
        std::vector<int> numbers;
        bool exactly;
    } cases[] = {
        {"View all", {2, 4}, true},
        {"Spare parts", {3}, true},
        {"Maintenance", {1}, true},
        {"parts | view", {3}, false},
        {"a", {1, 2, 3, 4}, false},
    };
    for (const auto& c : cases) {
        std::vector<int> numbers;
        for (const auto* found : snapshot.elementsShowing(c.text)) numbers.push_back(snapshot.numberOf(*found));
        EXPECT_EQ(numbers, c.numbers) << c.text;
        ASSERT_FALSE(numbers.empty());
        EXPECT_EQ(ScreenSnapshot::showsExactly(*snapshot.element(numbers.front()), c.text), c.exactly) << c.text;
    }
    EXPECT_EQ(snapshot.elementShowing("View all"), nullptr);
}

// When the output is not a terminal, every line, including continuation lines, gets "log| " in
// front. At a terminal, the whole text is wrapped in escape codes instead and gets no prefix.
TEST(DemoConsoleLines, LibraryLinesAreDimmedAtATerminalAndPrefixedOtherwise) {
    EXPECT_EQ(DemoConsole::setApart("GET /a\n    [Headers]:", false), "log| GET /a\nlog|     [Headers]:");
    EXPECT_EQ(DemoConsole::setApart("GET /a", true), "\x1b[2mGET /a\x1b[0m");
}

}  // namespace
}  // namespace demo
