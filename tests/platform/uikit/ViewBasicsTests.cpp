/*
 * Tests geometry, layers and basic view behavior, mostly as case tables whose failure messages
 * name the failing row. The rectangle cases pin down that touching edges and zero-size rectangles
 * do not intersect. The layer and view tests check defaults, sublayer and subview moves, refused
 * cycles, and release once the hierarchy stops holding an object. Layout tests use a JournalView
 * that records each layoutSubviews call, showing a top-down pass that visits only views marked as
 * needing layout. The autoresizing cases trace how a superview's size change is split among a
 * child's flexible margins and size.
 */
#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/Geometry.h"
#include "platform/uikit/UIView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace quil_platform;

namespace {

struct IntersectCase {
    CGRect a;
    CGRect b;
    bool intersects;
};

// Intersection needs positive overlap. A rect starting at x = 10 begins exactly at the first
// rect's right edge and does not count, while a rect starting at 9.5 overlaps by 0.5 by 0.5. Each
// row is checked in both directions.
TEST(CGRectIntersects, TouchingEdgesDoNotCount) {
    const IntersectCase cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, true},       // overlap
        {{0, 0, 10, 10}, {2, 2, 3, 3}, true},         // contained
        {{0, 0, 10, 10}, {10, 0, 10, 10}, false},     // right edge touches
        {{0, 0, 10, 10}, {0, 10, 10, 10}, false},     // bottom edge touches
        {{0, 0, 10, 10}, {10, 10, 5, 5}, false},      // corners touch
        {{0, 0, 10, 10}, {9.5, 9.5, 5, 5}, true},     // a half-point overlap
        {{0, 0, 10, 10}, {20, 20, 5, 5}, false},      // apart
        {{0, 0, 10, 10}, {5, 5, 0, 10}, false},       // no width
        {{0, 0, 0, 0}, {0, 0, 0, 0}, false},          // empty
    };
    for (const auto& c : cases) {
        // b's origin is printed to identify the failing row.
        EXPECT_EQ(c.a.intersects(c.b), c.intersects) << c.b.minX() << "," << c.b.minY();
        EXPECT_EQ(c.b.intersects(c.a), c.intersects) << "symmetric";
    }
}

TEST(CALayerDefaults, MatchThePlatform) {
    const auto view = std::make_shared<UIView>(CGRect(0, 0, 10, 20));
    const CALayer& layer = *view->layer();
    // The border and shadow colors default to opaque black.
    const CGColor opaqueBlack{0, 0, 0, 1};
    EXPECT_EQ(layer.frame, CGRect(0, 0, 10, 20));
    EXPECT_EQ(layer.cornerRadius, 0);
    EXPECT_EQ(layer.borderWidth, 0);
    EXPECT_EQ(layer.borderColor, opaqueBlack);
    EXPECT_EQ(layer.shadowColor, opaqueBlack);
    EXPECT_EQ(layer.shadowOpacity, 0);
    EXPECT_EQ(layer.shadowOffset, (CGSize{0, -3}));
    EXPECT_EQ(layer.shadowRadius, 3);
    EXPECT_FALSE(layer.masksToBounds);
    EXPECT_FALSE(layer.backgroundColor.has_value());

    const CAGradientLayer gradient;
    EXPECT_TRUE(gradient.colors.empty());
    EXPECT_EQ(gradient.startPoint, (CGPoint{0.5, 0}));
    EXPECT_EQ(gradient.endPoint, (CGPoint{0.5, 1}));
}

// Inserting c at 1 gives a, c, b. Inserting a at 99 appends it and drops its earlier entry, giving
// c, b, a.
TEST(CALayerSublayers, InsertAtAnIndexMovesFromTheFormerSuperlayerAndRefusesCycles) {
    auto root = std::make_shared<CALayer>();
    auto a = std::make_shared<CALayer>();
    auto b = std::make_shared<CALayer>();
    auto c = std::make_shared<CALayer>();
    root->addSublayer(a);
    root->addSublayer(b);
    root->insertSublayer(c, 1);
    EXPECT_EQ(root->sublayers(), (std::vector<std::shared_ptr<CALayer>>{a, c, b}));
    root->insertSublayer(a, 99);  // past the end appends; the layer is not kept twice
    EXPECT_EQ(root->sublayers(), (std::vector<std::shared_ptr<CALayer>>{c, b, a}));

    // Inserting into b removes a from root.
    b->insertSublayer(a, 0);  // moves
    EXPECT_EQ(root->sublayers(), (std::vector<std::shared_ptr<CALayer>>{c, b}));
    EXPECT_EQ(a->superlayer(), b);

    // Both inserts are refused: root is an ancestor of a, and a cannot contain itself. So a keeps
    // no sublayers and root stays unparented.
    a->insertSublayer(root, 0);  // an ancestor would make the tree own itself
    a->insertSublayer(a, 0);
    EXPECT_TRUE(a->sublayers().empty());
    EXPECT_EQ(root->superlayer(), nullptr);

    std::weak_ptr<CALayer> released = root;
    root.reset();
    a.reset();
    b.reset();
    c.reset();
    // Once the test drops its pointers nothing holds root, which shows that no cycle keeps the
    // tree alive.
    EXPECT_TRUE(released.expired());
}

TEST(UIViewDefaults, AViewStartsVisibleInteractiveAndUnspecified) {
    const auto view = std::make_shared<UIView>();
    EXPECT_FALSE(view->isHidden());
    EXPECT_TRUE(view->isUserInteractionEnabled());
    EXPECT_EQ(view->alpha(), 1);
    EXPECT_EQ(view->tag(), 0);
    EXPECT_FALSE(view->backgroundColor().has_value());
    EXPECT_EQ(view->semanticContentAttribute(), UISemanticContentAttribute::unspecified);
}

TEST(UIViewAnimate, AnimationsAndCompletionRunAtOnceAndTheDurationIsKept) {
    auto view = std::make_shared<UIView>();
    bool finished = false;
    // Both blocks run before animate returns, and the completion receives true. The 0.3 is stored
    // for lastAnimationDuration.
    UIView::animate(
        0.3, [&] { view->setAlpha(0); }, [&](bool done) { finished = done && view->alpha() == 0; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(UIView::lastAnimationDuration(), 0.3);
}

TEST(UIViewTags, ViewWithTagFindsTheViewItselfFirstThenDescendantsDepthFirst) {
    auto root = std::make_shared<UIView>();
    auto branch = std::make_shared<UIView>();
    auto deep = std::make_shared<UIView>();
    auto sibling = std::make_shared<UIView>();
    root->addSubview(branch);
    branch->addSubview(deep);
    root->addSubview(sibling);
    deep->setTag(1);
    sibling->setTag(1);

    // The search checks the view itself, then descends depth first through the subviews in order.
    EXPECT_EQ(root->viewWithTag(1), deep);  // depth first: the branch comes before the sibling
    root->setTag(1);
    EXPECT_EQ(root->viewWithTag(1), root);
    // Every view starts at tag 0, but root now has tag 1, so the first match in depth-first order
    // is branch.
    EXPECT_EQ(root->viewWithTag(0), branch);
    EXPECT_EQ(root->viewWithTag(7), nullptr);
}

TEST(UIViewHierarchy, RemovingFromTheSuperviewReleasesTheView) {
    auto parent = std::make_shared<UIView>();
    std::weak_ptr<UIView> watch;
    {
        auto child = std::make_shared<UIView>();
        auto grandchild = std::make_shared<UIView>();
        child->addSubview(grandchild);
        parent->addSubview(child);
        watch = child;
    }
    // The local shared_ptrs are gone at this point, so the parent's subview list is the only owner
    // of child.
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(watch.lock()->superview(), parent);
    watch.lock()->removeFromSuperview();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(parent->subviews().empty());
}

// Counts the moves the view is told of.
class MoveCountingView : public UIView {
public:
    int moves = 0;

protected:
    // Called on both addition and removal, so one add and one remove count 2.
    void didMoveToSuperview() override { ++moves; }
};

TEST(UIViewHierarchy, RemovingAllSubviewsDetachesEachOnceAndReleasesThoseNobodyHolds) {
    auto parent = std::make_shared<UIView>();
    auto kept = std::make_shared<MoveCountingView>();
    std::weak_ptr<UIView> dropped;
    parent->addSubview(kept);
    {
        auto other = std::make_shared<MoveCountingView>();
        parent->addSubview(other);
        dropped = other;
    }
    parent->addSubview(std::make_shared<UIView>());
    // Clears the layout flag, so needsLayout afterwards shows that removeAllSubviews marked the
    // parent again.
    parent->layoutIfNeeded();

    parent->removeAllSubviews();
    EXPECT_TRUE(parent->subviews().empty());
    EXPECT_TRUE(parent->needsLayout());
    // other was held only by the parent, so removing it releases it, while kept survives through
    // the test's pointer.
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(kept->superview(), nullptr);
    EXPECT_EQ(kept->moves, 2) << "added, then removed";

    auto elsewhere = std::make_shared<UIView>();
    elsewhere->addSubview(kept);
    EXPECT_EQ(kept->superview(), elsewhere);
    parent->removeAllSubviews();  // nothing left: no-op
    EXPECT_EQ(kept->superview(), elsewhere);
}

TEST(UIViewHierarchy, AViewCannotBecomeItsOwnAncestor) {
    auto parent = std::make_shared<UIView>();
    auto child = std::make_shared<UIView>();
    parent->addSubview(child);
    // Both calls are refused: parent is child's ancestor, and a view cannot contain itself.
    child->addSubview(parent);
    child->addSubview(child);
    EXPECT_EQ(parent->superview(), nullptr);
    EXPECT_TRUE(child->subviews().empty());
}

// Records its layouts in a shared journal.
class JournalView : public UIView {
public:
    JournalView(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
    // Records the name only and lays out nothing, so the journal shows the order of the pass.
    void layoutSubviews() override { journal_.push_back(name_); }

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

TEST(UIViewLayout, TheLayoutPassRunsTopDownAndOnlyWhereNeeded) {
    std::vector<std::string> journal;
    auto root = std::make_shared<JournalView>("root", journal);
    auto a = std::make_shared<JournalView>("a", journal);
    auto a1 = std::make_shared<JournalView>("a1", journal);
    auto b = std::make_shared<JournalView>("b", journal);
    root->addSubview(a);
    a->addSubview(a1);
    root->addSubview(b);

    root->layoutIfNeeded();
    // First pass: every new view is laid out, parents before children: root, a, a1, b.
    EXPECT_EQ(journal, (std::vector<std::string>{"root", "a", "a1", "b"}));

    journal.clear();
    root->layoutIfNeeded();
    // Nothing is marked, so a second pass lays out nothing.
    EXPECT_TRUE(journal.empty());

    a1->setNeedsLayout();
    b->setFrame(CGRect(0, 0, 50, 50));  // a new size needs layout
    root->layoutIfNeeded();
    // Only a1, marked explicitly, and b, whose size changed, are laid out. Marking a child does
    // not mark its parent, so root and a are skipped.
    EXPECT_EQ(journal, (std::vector<std::string>{"a1", "b"}));
}

struct ViewInputCase {
    const char* name;
    bool parentHidden;
    bool parentInteractive;
    bool grandparentHidden;
    bool viewInteractive;
    bool receives;
};

// canReceiveInput is false if the view or any ancestor is hidden or has interaction disabled. The
// hidden-grandparent row shows the check goes beyond the direct parent.
TEST(UIViewInput, CanReceiveInputLooksThroughEveryAncestor) {
    const ViewInputCase cases[] = {
        {"all visible", false, true, false, true, true},
        {"parent hidden", true, true, false, true, false},
        {"parent not interactive", false, false, false, true, false},
        {"grandparent hidden", false, true, true, true, false},
        {"view not interactive", false, true, false, false, false},
    };
    for (const auto& c : cases) {
        auto grandparent = std::make_shared<UIView>();
        auto parent = std::make_shared<UIView>();
        auto view = std::make_shared<UIView>();
        grandparent->addSubview(parent);
        parent->addSubview(view);
        parent->setHidden(c.parentHidden);
        parent->setUserInteractionEnabled(c.parentInteractive);
        grandparent->setHidden(c.grandparentHidden);
        view->setUserInteractionEnabled(c.viewInteractive);
        EXPECT_EQ(view->canReceiveInput(), c.receives) << c.name;
    }
}

}  // namespace

namespace {

struct AutoresizingCase {
    const char* name;
    UIViewAutoresizing mask;
    CGRect child;
    CGSize newSuperviewSize;  // from 300 x 200
    CGRect resized;
};

}  // namespace

// Each flexible part takes a share of the size change in proportion to its current length. Width
// and right margin: 100 and 300 - 150 = 150, so the width gains 300 * 100 / 250 = 120 and becomes
// 220. Vertical: 10, 50 and 140 share a change of 60, giving +3, +15 and +42, so y = 13 and height
// = 65. Zero-length margins split the change evenly. A width that would become -100 stops at zero.
TEST(UIViewAutoresizingMask, TheSuperviewsChangeIsSharedByTheFlexiblePartsInProportion) {
    using enum UIViewAutoresizing;
    const AutoresizingCase cases[] = {
        {"none keeps the frame", none, CGRect(50, 10, 100, 50), CGSize{600, 260}, CGRect(50, 10, 100, 50)},
        {"width and height fill", flexibleWidth | flexibleHeight, CGRect(0, 0, 300, 200), CGSize{600, 260},
         CGRect(0, 0, 600, 260)},
        {"width and height keep the margins", flexibleWidth | flexibleHeight, CGRect(50, 10, 100, 50),
         CGSize{600, 260}, CGRect(50, 10, 400, 110)},
        {"left margin pins the right edge", flexibleLeftMargin, CGRect(50, 10, 100, 50), CGSize{600, 200},
         CGRect(350, 10, 100, 50)},
        {"right margin pins the left edge", flexibleRightMargin, CGRect(50, 10, 100, 50), CGSize{600, 200},
         CGRect(50, 10, 100, 50)},
        {"both margins in proportion 50 : 150", flexibleLeftMargin | flexibleRightMargin, CGRect(50, 10, 100, 50),
         CGSize{600, 200}, CGRect(125, 10, 100, 50)},
        {"width and right margin in proportion 100 : 150", flexibleWidth | flexibleRightMargin,
         CGRect(50, 10, 100, 50), CGSize{600, 200}, CGRect(50, 10, 220, 50)},
        {"all three horizontal parts", flexibleLeftMargin | flexibleWidth | flexibleRightMargin,
         CGRect(50, 10, 100, 50), CGSize{600, 200}, CGRect(100, 10, 200, 50)},
        {"all three vertical parts", flexibleTopMargin | flexibleHeight | flexibleBottomMargin,
         CGRect(50, 10, 100, 50), CGSize{300, 260}, CGRect(50, 13, 100, 65)},
        {"zero-length margins share evenly", flexibleLeftMargin | flexibleRightMargin, CGRect(0, 0, 300, 200),
         CGSize{600, 200}, CGRect(150, 0, 300, 200)},
        {"a shrinking width stops at zero", flexibleWidth, CGRect(50, 10, 100, 50), CGSize{100, 200},
         CGRect(50, 10, 0, 50)},
    };
    for (const auto& c : cases) {
        auto superview = std::make_shared<UIView>(CGRect(0, 0, 300, 200));
        auto child = std::make_shared<UIView>(c.child);
        child->setAutoresizingMask(c.mask);
        superview->addSubview(child);
        // The child's frame is checked straight after setFrame, so the resize happens during
        // setFrame and not in a later layout pass.
        superview->setFrame(CGRect(0, 0, c.newSuperviewSize.width, c.newSuperviewSize.height));
        EXPECT_EQ(child->frame(), c.resized) << c.name;
    }
}

TEST(UIViewAutoresizingMask, AResizedViewResizesItsOwnFlexibleSubviewsAndMovingAloneResizesNothing) {
    using enum UIViewAutoresizing;
    auto container = std::make_shared<UIView>(CGRect(0, 100, 375, 400));
    auto tab = std::make_shared<UIView>(container->bounds());
    tab->setAutoresizingMask(flexibleWidth | flexibleHeight);
    auto footer = std::make_shared<UIView>(CGRect(0, 350, 375, 50));
    footer->setAutoresizingMask(flexibleWidth | flexibleTopMargin);
    container->addSubview(tab);
    tab->addSubview(footer);

    container->setFrame(CGRect(0, 80, 414, 500));
    // tab grows with the container, and because tab itself resized, footer's top margin grows from
    // 350 to 450 while its height stays 50.
    EXPECT_EQ(tab->frame(), CGRect(0, 0, 414, 500));
    EXPECT_EQ(footer->frame(), CGRect(0, 450, 414, 50)) << "the footer stays at the bottom, full width";

    // Only the origin changes, so tab keeps its frame.
    container->setFrame(CGRect(20, 0, 414, 500));
    EXPECT_EQ(tab->frame(), CGRect(0, 0, 414, 500));
}
