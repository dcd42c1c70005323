#pragma once

#include "demo/ScreenSnapshot.h"
#include "platform/uikit/Geometry.h"

#include <memory>
#include <vector>

namespace quil_platform {
class UICollectionView;
class UIView;
class UIViewController;
}  // namespace quil_platform

namespace demo {

using namespace quil_platform;

// Turns the screen a person sees into text: the title, then the visible labels, buttons, text
// fields, segmented controls, rows and items, in reading order by the visible part of their
// frames in window coordinates: top to bottom, then along the line in the language's direction
// (right to left in Arabic, whose screens mirror their frames themselves). What an overlay (a
// shown drop-down, a search field's suggestions) covers is left out; the overlay's entries follow
// as a block of their own, and a shown toast comes last. Rows and items whose loading skeleton
// shows are placeholders and print as "(loading)"; their contents are not listed.
class ScreenPrinter {
public:
    ScreenSnapshot capture(UIViewController& screen, const UIView& window) const;

private:
    struct Walk {
        std::vector<ScreenElement> elements;
        // Inside a cell labels are not listed: the row shows them.
        bool insideCell = false;
        // How many cells hold the views being walked.
        int cellDepth = 0;
    };

    // What lies over the screen's views: a shown drop-down (a subview of the window) and the
    // suggestions of a search field, and the rectangles they cover.
    struct Overlays {
        Walk dropDown;
        Walk suggestions;
        std::vector<CGRect> covered;
    };

    static Overlays collectOverlays(UIViewController& screen, const UIView& window);
    static void addNavigationItems(UIViewController& screen, Walk& walk);
    // The rows of the suggestion lists that the screen's search fields show, as items.
    static void addSuggestions(UIViewController& screen, Walk& walk);
    static void collect(const std::shared_ptr<UIView>& view, CGRect clip, Walk& walk);
    static bool collectControl(const std::shared_ptr<UIView>& view, CGRect frame, Walk& walk);
    static void collectLabels(const UIView& view, std::vector<ScreenElement>& labels);
    // The visible cells of a table (rows) or a collection (items), clipped to the list's `frame`.
    template <typename List>
    static void collectList(List& list, ScreenElement::Kind kind, CGRect frame, CGRect clip, Walk& walk);
    static void collectCell(const std::shared_ptr<UIView>& cell, ScreenElement row, CGRect clip, Walk& walk);
    // The visible section headers of a collection, as labels.
    static void collectSectionHeaders(UICollectionView& collection, CGRect clip, Walk& walk);
    // Whether the child screen whose root view is `view` lies under a newer child screen that
    // covers it in the same container (a screen built again and again on top of itself).
    static bool isUnderNewerScreen(const UIView& view);
    // The texts of the labels of a cell, outside nested lists, in reading order.
    static std::string cellText(const UIView& cell);
    static void sortInReadingOrder(std::vector<ScreenElement>& elements, bool rightToLeft);
    // Sorts the elements at `depth` in [first, last) by reading order, each followed by what its
    // cell holds (the elements after it at a greater depth), sorted the same way.
    static void sortLevel(std::vector<ScreenElement>::iterator first, std::vector<ScreenElement>::iterator last,
                          int depth, bool rightToLeft);
    // Whether at least half of `frame` lies under one of the overlays.
    static bool isCovered(CGRect frame, const std::vector<CGRect>& overlays);
    // The part of `frame` inside `clip` (the whole frame when either has no geometry).
    static CGRect visiblePart(CGRect frame, CGRect clip);
    static bool isVisible(const UIView& view);
    static bool isInside(CGRect frame, CGRect clip);
    static CGRect windowFrame(const UIView& view);
};

}  // namespace demo
