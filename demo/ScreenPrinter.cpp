/*
 * Walks a screen's view tree and the window's overlay subviews into flat lists of ScreenElements
 * and puts them in reading order. capture drives it: collect recurses through subviews, narrowing
 * a clip rectangle at scroll views and lists and handing table and collection cells to
 * collectCell, while collectOverlays gathers shown drop-downs and search suggestions whose
 * rectangles remove the screen elements mostly hidden under them. Walk carries the elements with
 * whether the recursion is inside a cell and how deep, and sortLevel uses that depth to keep each
 * cell's contents right after it. Each part is sorted alone and then joined, bar items first and
 * toasts last, with a heading recorded before each overlay block.
 */
#include "demo/ScreenPrinter.h"

#include "demo/ChosenCells.h"
#include "demo/IndirectTaps.h"
#include "demo/SuggestionTaps.h"

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIRefreshControl.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIViewController.h"
#include "platform/widgets/DLRadioButton.h"
#include "platform/widgets/DropDown.h"
#include "platform/widgets/ImageSlideshow.h"
#include "platform/widgets/LoafView.h"
#include "platform/widgets/ReadMoreTextView.h"
#include "platform/widgets/SearchTextField.h"
#include "platform/widgets/SkeletonView.h"

#include <algorithm>
#include <cmath>

namespace demo {

using namespace quil_platform;

namespace {

// Views at or below this alpha count as hidden in isVisible, not only those with alpha exactly
// zero.
constexpr CGFloat hiddenAlpha = 0.01;

// Width and height are clamped at zero, so disjoint rectangles give an empty rectangle instead of
// a negative one, and isCovered then sees zero area.
CGRect intersection(CGRect a, CGRect b) {
    const CGFloat x = std::max(a.minX(), b.minX());
    const CGFloat y = std::max(a.minY(), b.minY());
    const CGFloat right = std::min(a.maxX(), b.maxX());
    const CGFloat bottom = std::min(a.maxY(), b.maxY());
    return CGRect(x, y, std::max<CGFloat>(0, right - x), std::max<CGFloat>(0, bottom - y));
}

// Title first, then the image name in angle brackets, then the caller's fallback; empty titles and
// names are skipped.
std::string barItemText(const UIBarItem& item, const char* fallback) {
    if (item.title() && !item.title()->empty()) return *item.title();
    if (item.image() && !item.image()->name().empty()) return "<" + item.image()->name() + ">";
    return fallback;
}

// The bar's own back button and a screen's own back item showing only its arrow image (whose
// name is the bundle's, not a text a person reads) print alike; a titled item prints its title.
std::string backText(const UIBarButtonItem* screensOwn) {
    // A null item, as when the screen sets no left item, also gives "< Back".
    if (screensOwn && screensOwn->title() && !screensOwn->title()->empty()) return *screensOwn->title();
    return "< Back";
}

// Tries the plain title, the attributed title, then the image name, skipping empty ones, and falls
// back to "(button)".
std::string plainButtonText(const UIButton& button) {
    if (auto title = button.currentTitle(); title && !title->empty()) return *title;
    if (auto title = button.currentAttributedTitle(); title && !title->string.empty()) return title->string;
    if (auto image = button.currentImage(); image && !image->name().empty()) return "<" + image->name() + ">";
    return "(button)";
}

// A radio button reads "(*) title" when selected, "( ) title" when not.
std::string buttonText(const UIButton& button) {
    if (dynamic_cast<const DLRadioButton*>(&button) == nullptr) return plainButtonText(button);
    return (button.isSelected() ? "(*) " : "( ) ") + plainButtonText(button);
}

std::string slideshowText(const ImageSlideshow& slideshow) {
    // currentPage counts from zero and is printed from one: page index 1 of 3 reads "2/3".
    if (slideshow.numberOfPages() == 0) return "(no images)";
    return std::to_string(slideshow.currentPage() + 1) + "/" + std::to_string(slideshow.numberOfPages());
}

std::string fieldText(const UITextField& field) {
    std::string text = field.hasText() ? field.text() : "(empty)";
    // A non-empty placeholder replaces the bare "(empty)" mark; the editing mark is appended in
    // either case.
    if (!field.hasText() && field.placeholder() && !field.placeholder()->empty())
        text = "(empty: " + *field.placeholder() + ")";
    if (field.isFirstResponder()) text += " [editing]";
    return text;
}

std::string segmentsText(const UISegmentedControl& control) {
    std::string text;
    for (int i = 0; i < control.numberOfSegments(); ++i) {
        if (i > 0) text += "  ";
        const std::string title = std::to_string(i + 1) + ":" + control.titleForSegment(i).value_or("");
        // Segments are numbered from one and the selected one is starred: three segments with the
        // second selected print "1:A  *2:B*  3:C". A missing title leaves just the number.
        text += i == control.selectedSegmentIndex() ? "*" + title + "*" : title;
    }
    return text.empty() ? "(no segments)" : text;
}

// Only labels and text views can yield text, and only when it is non-empty; collectControl treats
// such a view without text as nothing to read.
std::optional<std::string> readableText(const UIView& view) {
    if (auto label = dynamic_cast<const UILabel*>(&view)) {
        if (label->text() && !label->text()->empty()) return *label->text();
        return std::nullopt;
    }
    if (auto textView = dynamic_cast<const UITextView*>(&view)) {
        if (!textView->text().empty()) return textView->text();
    }
    return std::nullopt;
}

// A cut text shows its whole when its link is tapped, and cuts it again.
bool reactsToTaps(const UIView& view) {
    const auto* text = dynamic_cast<const ReadMoreTextView*>(&view);
    return text != nullptr && text->shownLink().has_value();
}

// The superview check comes first, so a text inside a shown drop-down is an item even when it is
// itself a toast view.
ScreenElement::Kind kindOfText(const UIView& view) {
    // The entries of a shown drop-down are picked by a tap, like items.
    if (dynamic_cast<const DropDown*>(view.superview().get()) != nullptr) return ScreenElement::Kind::item;
    if (dynamic_cast<const LoafView*>(&view) != nullptr) return ScreenElement::Kind::toast;
    return ScreenElement::Kind::label;
}

// Lets collectLabels stop at nested tables and collections, whose cells are read as rows and items
// of their own.
bool isList(const UIView& view) {
    return dynamic_cast<const UITableView*>(&view) != nullptr ||
           dynamic_cast<const UICollectionView*>(&view) != nullptr;
}

}  // namespace

ScreenSnapshot ScreenPrinter::capture(UIViewController& screen, const UIView& window) const {
    ScreenSnapshot snapshot;
    snapshot.screenName = screen.ownerClassName();
    snapshot.title = screen.title();
    // Falls back to the navigation item's title when the controller's own title is missing or
    // empty.
    if (!snapshot.title || snapshot.title->empty()) snapshot.title = screen.navigationItem()->title();
    const bool rightToLeft = UIApplication::shared().isRightToLeft();

    Walk walk;
    // A screen whose view is not loaded contributes nothing from its own views. The window bounds
    // are the first clip.
    if (auto view = screen.viewIfLoaded()) collect(view, window.bounds(), walk);
    auto overlays = collectOverlays(screen, window);
    // Overlays are gathered first so that their rectangles can drop the screen elements at least
    // half hidden beneath them.
    std::erase_if(walk.elements, [&overlays](const ScreenElement& e) { return isCovered(e.frame, overlays.covered); });
    // A shown toast lies over the window, outside the screen's own views. It prints last, so
    // that it shifts no number of the screen's own elements while it shows.
    Walk toasts;
    for (const auto& child : window.subviews())
        if (dynamic_cast<const LoafView*>(child.get()) != nullptr) collect(child, window.bounds(), toasts);

    Walk bar;
    // Bar items go into a walk of their own, which heads the final list ahead of the screen's
    // views.
    addNavigationItems(screen, bar);
    // Each part is sorted alone, so the joins below keep the part order: bar, screen, drop-down,
    // suggestions, toasts.
    for (auto* part : {&bar, &walk, &overlays.dropDown, &overlays.suggestions, &toasts})
        sortInReadingOrder(part->elements, rightToLeft);
    snapshot.elements = std::move(bar.elements);
    snapshot.elements.insert(snapshot.elements.end(), walk.elements.begin(), walk.elements.end());
    for (const auto& [overlay, heading] : {std::pair{&overlays.dropDown, "drop-down"}, std::pair{&overlays.suggestions, "suggestions"}}) {
        if (overlay->elements.empty()) continue;
        // The heading stores the index of the block's first element, which ScreenSnapshot::lines
        // prints above that element; an empty overlay adds no heading.
        snapshot.headings.emplace_back(snapshot.elements.size(), heading);
        snapshot.elements.insert(snapshot.elements.end(), overlay->elements.begin(), overlay->elements.end());
    }
    snapshot.elements.insert(snapshot.elements.end(), toasts.elements.begin(), toasts.elements.end());
    return snapshot;
}

// Only visible drop-downs directly under the window count, and each covers its whole frame, while
// the suggestions cover only each row's frame.
ScreenPrinter::Overlays ScreenPrinter::collectOverlays(UIViewController& screen, const UIView& window) {
    Overlays overlays;
    for (const auto& child : window.subviews()) {
        if (dynamic_cast<const DropDown*>(child.get()) == nullptr || !isVisible(*child)) continue;
        collect(child, window.bounds(), overlays.dropDown);
        overlays.covered.push_back(windowFrame(*child));
    }
    addSuggestions(screen, overlays.suggestions);
    for (const auto& entry : overlays.suggestions.elements) overlays.covered.push_back(entry.frame);
    return overlays;
}

void ScreenPrinter::addNavigationItems(UIViewController& screen, Walk& walk) {
    auto navigation = screen.navigationController();
    // Items are added only when this screen is the top of a navigation stack whose bar is shown.
    if (!navigation || navigation->isNavigationBarHidden() || navigation->topViewController().get() != &screen) return;
    const auto& item = screen.navigationItem();
    const auto frames = navigation->navigationBarItemFrames();
    const CGPoint bar = navigation->navigationBar()->frame().origin;
    // Item frames are relative to the bar and are shifted by the bar's origin: a leading frame at
    // (8, 4) on a bar at (0, 44) lands at (8, 48).
    auto inWindow = [bar](CGRect frame) { return CGRect(bar.x + frame.minX(), bar.y + frame.minY(), frame.width(), frame.height()); };
    // A back element is made whenever the bar has a leading frame, even with no left item; barItem
    // then stays empty and the text is "< Back".
    if (frames.leading) {
        ScreenElement back;
        back.kind = ScreenElement::Kind::back;
        back.frame = inWindow(*frames.leading);
        back.barItem = item->leftBarButtonItem();
        back.text = backText(item->leftBarButtonItem().get());
        walk.elements.push_back(back);
    }
    // The right item is printed only when the item exists and the bar reports a trailing frame for
    // it.
    if (const auto& right = item->rightBarButtonItem(); right && frames.trailing) {
        ScreenElement button;
        button.kind = ScreenElement::Kind::button;
        button.text = barItemText(*right, "(bar button)");
        button.frame = inWindow(*frames.trailing);
        button.barItem = right;
        walk.elements.push_back(button);
    }
}

void ScreenPrinter::addSuggestions(UIViewController& screen, Walk& walk) {
    // Suggestion rows keep their full window frame, unclipped, because they lie over the screen
    // instead of inside it.
    for (const auto& field : fieldsShowingSuggestions(screen.viewIfLoaded())) {
        for (const auto& row : field->resultRows()) {
            ScreenElement suggestion;
            suggestion.kind = ScreenElement::Kind::item;
            suggestion.text = row->text().value_or("");
            suggestion.frame = windowFrame(*row);
            suggestion.view = row;
            walk.elements.push_back(std::move(suggestion));
        }
    }
}

void ScreenPrinter::collect(const std::shared_ptr<UIView>& view, CGRect clip, Walk& walk) {
    // Hidden views, and child screens covered by a newer sibling screen, are skipped together with
    // their whole subtrees.
    if (!isVisible(*view) || isUnderNewerScreen(*view)) return;
    const CGRect frame = windowFrame(*view);
    // A view outside the current clip is dropped with its subtree; an empty frame or clip counts
    // as inside.
    if (!isInside(frame, clip)) return;
    // A recognised control ends the descent, so its subviews are not walked, and it gets only the
    // visible part of its frame.
    if (collectControl(view, visiblePart(frame, clip), walk)) return;
    if (auto table = std::dynamic_pointer_cast<UITableView>(view))
        return collectList(*table, ScreenElement::Kind::row, frame, clip, walk);
    if (auto collection = std::dynamic_pointer_cast<UICollectionView>(view)) {
        // Headers are clipped to the collection's frame, or to the outer clip when the collection
        // has no size.
        collectSectionHeaders(*collection, frame.isEmpty() ? clip : intersection(clip, frame), walk);
        return collectList(*collection, ScreenElement::Kind::item, frame, clip, walk);
    }
    // Only scroll views narrow the clip for their children, so content scrolled out of one is not
    // printed; other views let children extend past them.
    if (dynamic_cast<const UIScrollView*>(view.get()) != nullptr && !frame.isEmpty()) clip = intersection(clip, frame);
    const auto children = view->subviews();
    for (const auto& child : children) collect(child, clip, walk);
}

bool ScreenPrinter::collectControl(const std::shared_ptr<UIView>& view, CGRect frame, Walk& walk) {
    ScreenElement element;
    element.frame = frame;
    element.view = view;
    element.cellDepth = walk.cellDepth;
    // Set before the kind is known, so any control under a loading skeleton prints as "(loading)".
    element.loading = isCoveredBySkeleton(*view);
    if (auto text = readableText(*view)) {
        // Returning true without adding an element still ends the descent: the text is already
        // part of its row through cellText.
        if (walk.insideCell) return true;
        element.kind = kindOfText(*view);
        element.text = *text;
        element.reactsToTaps = reactsToTaps(*view);
    } else if (dynamic_cast<const UILabel*>(view.get()) != nullptr ||
               dynamic_cast<const UITextView*>(view.get()) != nullptr ||
               dynamic_cast<const UIRefreshControl*>(view.get()) != nullptr) {
        return true;  // nothing to read
    } else if (auto button = dynamic_cast<const UIButton*>(view.get())) {
        if (coversAField(*button)) return true;  // the field it covers is printed
        element.kind = ScreenElement::Kind::button;
        element.text = buttonText(*button);
    } else if (auto field = dynamic_cast<const UITextField*>(view.get())) {
        element.kind = ScreenElement::Kind::field;
        element.text = fieldText(*field);
    } else if (auto segments = dynamic_cast<const UISegmentedControl*>(view.get())) {
        element.kind = ScreenElement::Kind::segments;
        element.text = segmentsText(*segments);
    } else if (auto slideshow = dynamic_cast<const ImageSlideshow*>(view.get())) {
        element.kind = ScreenElement::Kind::slideshow;
        element.text = slideshowText(*slideshow);
    } else {
        // False lets collect go on to lists and subviews for views that are not controls.
        return false;
    }
    walk.elements.push_back(std::move(element));
    return true;
}

template <typename List>
void ScreenPrinter::collectList(List& list, ScreenElement::Kind kind, CGRect frame, CGRect clip, Walk& walk) {
    // The list's own frame narrows the clip for its cells unless it has no size.
    if (!frame.isEmpty()) clip = intersection(clip, frame);
    for (const auto& cell : list.visibleCells()) {
        ScreenElement element;
        element.kind = kind;
        // A cell the list cannot place keeps a default indexPath.
        if (auto indexPath = list.indexPathForCell(*cell)) element.indexPath = *indexPath;
        collectCell(cell, element, clip, walk);
    }
}

// `row` is a copy carrying the kind and indexPath set by collectList, and is completed here.
void ScreenPrinter::collectCell(const std::shared_ptr<UIView>& cell, ScreenElement row, CGRect clip, Walk& walk) {
    if (!isVisible(*cell)) return;
    row.frame = windowFrame(*cell);
    if (!isInside(row.frame, clip)) return;
    // A row partly scrolled under what lies above its list is read where it shows.
    row.frame = visiblePart(row.frame, clip);
    row.view = cell;
    // The row takes the walk's depth while what it holds is walked one deeper, which is how
    // sortLevel keeps those elements right after it.
    row.cellDepth = walk.cellDepth;
    row.loading = isCoveredBySkeleton(*cell);
    // A placeholder prints as "(loading)" and lists nothing inside: its labels are not read.
    if (!row.loading) {
        row.text = cellText(*cell);
        // A cell with no readable labels is still printed, as "(empty)".
        if (row.text.empty()) row.text = "(empty)";
        row.selected = ChosenCells::isChosen(*cell);
    }
    walk.elements.push_back(row);
    if (row.loading) return;
    // insideCell and cellDepth are restored after the children, so a list nested in a cell returns
    // to the outer values.
    const bool wasInsideCell = walk.insideCell;
    walk.insideCell = true;
    ++walk.cellDepth;
    const auto children = cell->subviews();
    for (const auto& child : children) collect(child, clip, walk);
    --walk.cellDepth;
    walk.insideCell = wasInsideCell;
}

void ScreenPrinter::collectSectionHeaders(UICollectionView& collection, CGRect clip, Walk& walk) {
    for (int section = 0; section < collection.numberOfSections(); ++section) {
        // Only the header at item 0 of each section is asked for; a missing or hidden header, one
        // with no text, or one outside the clip is skipped.
        auto header = collection.supplementaryView(UICollectionView::elementKindSectionHeader, IndexPath::forItem(0, section));
        if (!header || !isVisible(*header)) continue;
        ScreenElement label;
        label.frame = windowFrame(*header);
        label.text = cellText(*header);
        if (label.text.empty() || !isInside(label.frame, clip)) continue;
        label.view = header;
        label.cellDepth = walk.cellDepth;
        walk.elements.push_back(std::move(label));
    }
}

bool ScreenPrinter::isUnderNewerScreen(const UIView& view) {
    auto container = view.superview();
    // Only root views of child screens are checked; any other view, or one without a container, is
    // never under a newer screen.
    if (!container || !view.owningViewController()) return false;
    const auto& siblings = container->subviews();
    auto self = std::find_if(siblings.begin(), siblings.end(), [&](const auto& sibling) { return sibling.get() == &view; });
    // Newer means later in the container's subviews: a later visible screen root whose frame
    // contains this view's frame hides it.
    return std::any_of(self == siblings.end() ? siblings.end() : self + 1, siblings.end(), [&](const auto& newer) {
        return newer->owningViewController() && isVisible(*newer) && newer->frame().contains(view.frame());
    });
}

void ScreenPrinter::collectLabels(const UIView& view, std::vector<ScreenElement>& labels) {
    for (const auto& child : view.subviews()) {
        // Hidden subtrees and nested lists are skipped, but the descent goes on below a label or
        // text view, so texts nested in them are gathered too.
        if (!isVisible(*child) || isList(*child)) continue;
        if (auto text = readableText(*child)) {
            ScreenElement label;
            label.text = *text;
            label.frame = windowFrame(*child);
            labels.push_back(std::move(label));
        }
        collectLabels(*child, labels);
    }
}

std::string ScreenPrinter::cellText(const UIView& cell) {
    std::vector<ScreenElement> labels;
    collectLabels(cell, labels);
    // The labels all have depth zero and are sorted in the screen's reading order, then joined
    // with " | ", as in "Basic | 10 GB".
    sortInReadingOrder(labels, UIApplication::shared().isRightToLeft());
    std::string text;
    for (const auto& label : labels) {
        if (!text.empty()) text += " | ";
        text += label.text;
    }
    return text;
}

// A cell's own controls follow it (each package's "More details" right after its package), so
// each can be told apart; cells and everything else are placed by their frames.
void ScreenPrinter::sortInReadingOrder(std::vector<ScreenElement>& elements, bool rightToLeft) {
    sortLevel(elements.begin(), elements.end(), 0, rightToLeft);
}

void ScreenPrinter::sortLevel(std::vector<ScreenElement>::iterator first, std::vector<ScreenElement>::iterator last,
                              int depth, bool rightToLeft) {
    // Tops are floored, so tops of 10.2 and 10.8 both give 10 and the two elements compare by
    // their horizontal edge instead.
    const auto readFirst = [rightToLeft](const ScreenElement& a, const ScreenElement& b) {
        const CGFloat topA = std::floor(a.frame.minY());
        const CGFloat topB = std::floor(b.frame.minY());
        if (topA != topB) return topA < topB;
        return rightToLeft ? a.frame.maxX() > b.frame.maxX() : a.frame.minX() < b.frame.minX();
    };
    // Each element at this depth heads a group with what its cell holds.
    std::vector<std::vector<ScreenElement>> groups;
    for (auto element = first; element != last; ++element) {
        // An element at this depth or shallower starts a new group, and deeper ones join the group
        // before them; a deeper first element still starts a group so that none is lost.
        if (element->cellDepth <= depth || groups.empty()) groups.emplace_back();
        groups.back().push_back(std::move(*element));
    }
    // Groups are ordered by their heads alone, and the stable sort keeps equal heads in walk
    // order.
    std::stable_sort(groups.begin(), groups.end(),
                     [&readFirst](const auto& a, const auto& b) { return readFirst(a.front(), b.front()); });
    auto out = first;
    for (auto& group : groups) {
        const auto head = out;
        // Moving the groups back refills [first, last) in the new order, and each group's tail
        // after its head is then sorted one level deeper.
        out = std::move(group.begin(), group.end(), out);
        if (out - head > 1) sortLevel(head + 1, out, depth + 1, rightToLeft);
    }
}

bool ScreenPrinter::isCovered(CGRect frame, const std::vector<CGRect>& overlays) {
    const CGFloat area = frame.width() * frame.height();
    // Elements with no area are never removed.
    if (area <= 0) return false;
    return std::any_of(overlays.begin(), overlays.end(), [&](CGRect overlay) {
        const CGRect covered = intersection(frame, overlay);
        // Half or more of the frame must lie under a single overlay: a 100x40 frame with 100x20
        // under a drop-down gives 2000*2 >= 4000 and is removed.
        return covered.width() * covered.height() * 2 >= area;
    });
}

CGRect ScreenPrinter::visiblePart(CGRect frame, CGRect clip) {
    // A frame wholly outside the clip is returned unchanged, not emptied, so it keeps its place in
    // the reading order.
    if (frame.isEmpty() || clip.isEmpty() || !frame.intersects(clip)) return frame;
    return intersection(frame, clip);
}

bool ScreenPrinter::isVisible(const UIView& view) { return !view.isHidden() && view.alpha() > hiddenAlpha; }

bool ScreenPrinter::isInside(CGRect frame, CGRect clip) {
    if (frame.isEmpty() || clip.isEmpty()) return true;  // no geometry to judge by
    return frame.intersects(clip);
}

CGRect ScreenPrinter::windowFrame(const UIView& view) { return view.convertToAncestor(view.bounds()); }

}  // namespace demo
