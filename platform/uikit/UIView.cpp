/*
 * Implements the base view as a tree of shared views: each parent owns its subviews through shared
 * pointers and each child points back through a weak pointer. Insertion and removal keep both
 * sides and the layout flags in step, then call didMoveToSuperview. A frame change is copied to
 * the layer. When the size also changed, the view is marked for layout and each subview's
 * autoresizing mask shares the change among its margins and length, with mirrored frames counting
 * from the right edge. layoutIfNeeded runs layoutSubviews top-down, and layout files set
 * attributes by key.
 */
#include "platform/uikit/UIView.h"

#include "platform/uikit/NSLayoutConstraint.h"

#include <algorithm>

namespace quil_platform {

namespace {
// A function-local static, so animate and lastAnimationDuration share one value, which is zero
// before any animation has run.
double& recordedAnimationDuration() {
    static double duration = 0;
    return duration;
}

// One axis of a frame in its superview: the margin before the view, its length, the margin after.
struct AxisSpan {
    CGFloat before;
    CGFloat length;
    CGFloat after;
};

// Shares `change` among the flexible parts of one axis in proportion to their lengths, evenly when
// they are all zero; a length never goes below zero.
AxisSpan resizedAxis(AxisSpan span, CGFloat change, bool flexibleBefore, bool flexibleLength, bool flexibleAfter) {
    const int flexibleCount = int(flexibleBefore) + int(flexibleLength) + int(flexibleAfter);
    // With nothing flexible or no change the span comes back as it was, which also keeps the
    // shares below from dividing by a zero count.
    if (flexibleCount == 0 || change == 0) return span;
    const CGFloat before = flexibleBefore ? span.before : 0;
    const CGFloat length = flexibleLength ? span.length : 0;
    const CGFloat after = flexibleAfter ? span.after : 0;
    const CGFloat total = before + length + after;
    auto share = [&](bool flexible, CGFloat part) {
        if (!flexible) return CGFloat(0);
        // When every flexible part is zero the change is split evenly: flexible margins of 0 and 0
        // with a change of 20 get 10 each.
        return total > 0 ? change * part / total : change / flexibleCount;
    };
    const CGFloat beforeShare = share(flexibleBefore, before);
    const CGFloat lengthShare = share(flexibleLength, length);
    span.before += beforeShare;
    span.length = std::max(CGFloat(0), span.length + lengthShare);
    // The after margin takes the remainder instead of its own share, so the three parts still add
    // up to the new size. Example: before 10, length 100 and after 30, with before and length
    // flexible and a change of 40. The total is 110, so before gains 3.64, length gains 36.36 and
    // after gains 0.
    span.after += change - beforeShare - lengthShare;
    return span;
}

// Any other name gives nullopt, which setValueForKey turns into unspecified.
std::optional<UISemanticContentAttribute> semanticAttributeNamed(const std::string& name) {
    if (name == "unspecified") return UISemanticContentAttribute::unspecified;
    if (name == "playback") return UISemanticContentAttribute::playback;
    if (name == "spatial") return UISemanticContentAttribute::spatial;
    if (name == "forceLeftToRight") return UISemanticContentAttribute::forceLeftToRight;
    if (name == "forceRightToLeft") return UISemanticContentAttribute::forceRightToLeft;
    return std::nullopt;
}
}  // namespace

UIView::UIView() : UIView(CGRect()) {}

// The attribute is copied from the shared appearance defaults at creation, so a later change to
// appearance() reaches only views made after it.
UIView::UIView(CGRect frame)
    : layer_(std::make_shared<CALayer>()),
      frame_(frame),
      semanticContentAttribute_(appearance().semanticContentAttribute) {
    // The layer starts with the view's frame; applyFrame keeps the two equal afterwards.
    layer_->frame = frame;
}

UIView::Appearance& UIView::appearance() {
    static Appearance defaults;
    return defaults;
}

void UIView::setAssociatedObject(const void* key, std::shared_ptr<void> object) {
    // A null object erases the key instead of storing an empty entry, so associatedObject returns
    // nullptr in both cases.
    if (object)
        associatedObjects_[key] = std::move(object);
    else
        associatedObjects_.erase(key);
}

std::shared_ptr<void> UIView::associatedObject(const void* key) const {
    auto it = associatedObjects_.find(key);
    return it == associatedObjects_.end() ? nullptr : it->second;
}

UIView::~UIView() = default;

void UIView::addConstraint(std::shared_ptr<NSLayoutConstraint> constraint) {
    // Null constraints are dropped, so constraints() holds no nulls.
    if (constraint) constraints_.push_back(std::move(constraint));
}

void UIView::addSubview(const std::shared_ptr<UIView>& view) { insertSubview(view, subviews_.size()); }

void UIView::insertSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
    // An ancestor of this view is refused because inserting it would make a cycle of owning
    // pointers. isDescendant checks this by walking up this view's superview chain.
    if (!view || view.get() == this || isDescendant(*view)) return;
    // This runs even when this view is already the superview, so reinserting moves the view. The
    // clamp then applies to the shortened list.
    view->removeFromSuperview();
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
    view->superview_ = weak_from_this();
    view->setNeedsLayout();
    setNeedsLayout();
    // The notification comes last, so the hook sees the new superview and both views marked for
    // layout.
    view->didMoveToSuperview();
}

void UIView::removeFromSuperview() {
    auto parent = superview_.lock();
    if (!parent) return;
    auto keepAlive = shared_from_this();  // the superview may hold the last reference
    // The entry is found by address; keepAlive holds the view while the vector drops its pointer.
    parent->detachSubview(this);
    superview_.reset();
    parent->setNeedsLayout();
    // superview_ is cleared first, so superview() returns null inside the hook.
    didMoveToSuperview();
}

void UIView::removeAllSubviews() {
    if (subviews_.empty()) return;
    const auto removed = std::move(subviews_);  // keeps each alive through its notification
    // A moved-from vector is valid but unspecified, so it is cleared to be certain it is empty.
    subviews_.clear();
    setNeedsLayout();
    for (const auto& view : removed) {
        // Each child's back pointer is cleared before its own notification.
        view->superview_.reset();
        view->didMoveToSuperview();
    }
}

void UIView::detachSubview(const UIView* view) {
    subviews_.erase(std::remove_if(subviews_.begin(), subviews_.end(),
                                   [view](const auto& v) { return v.get() == view; }),
                    subviews_.end());
}

std::shared_ptr<UIView> UIView::viewWithTag(int tag) {
    // Search is preorder, the view itself first. Every view starts with tag 0, so viewWithTag(0)
    // returns this view unless its tag was changed.
    if (tag_ == tag) return shared_from_this();
    for (const auto& subview : subviews_)
        if (auto found = subview->viewWithTag(tag)) return found;
    return nullptr;
}

bool UIView::isDescendant(const UIView& ancestor) const {
    // The walk starts at the superview, so a view is never its own descendant.
    for (auto v = superview(); v; v = v->superview())
        if (v.get() == &ancestor) return true;
    return false;
}

std::shared_ptr<UIView> UIView::window() const {
    std::shared_ptr<const UIView> root = shared_from_this();
    while (auto parent = root->superview()) root = parent;
    // A root that is not a window, such as a detached tree, gives nullptr.
    if (!root->isWindow()) return nullptr;
    return std::const_pointer_cast<UIView>(root);
}

void UIView::setFrame(CGRect frame) {
    // A frame set in code drops the mirroring, so later superview resizes count from the left edge
    // again.
    mirroredInSuperview_ = false;
    applyFrame(frame);
}

void UIView::setMirroredFrame(CGRect leadingFrame, CGFloat superviewWidth) {
    // Example: a leading x of 20 and a width of 100 in a superview 320 wide gives x = 320 − 120 =
    // 200, which is 20 from the right edge.
    setFrame(CGRect(superviewWidth - leadingFrame.maxX(), leadingFrame.minY(), leadingFrame.width(), leadingFrame.height()));
    // The flag is set after setFrame because setFrame clears it.
    mirroredInSuperview_ = true;
}

void UIView::applyFrame(CGRect frame) {
    const CGSize oldSize = frame_.size;
    frame_ = frame;
    layer_->frame = frame;
    // A pure move neither marks layout nor resizes the subviews.
    if (frame.size == oldSize) return;
    setNeedsLayout();
    for (const auto& child : subviews_) child->resizeWithSuperview(oldSize, frame.size);
}

void UIView::resizeWithSuperview(CGSize oldSuperviewSize, CGSize newSuperviewSize) {
    using enum UIViewAutoresizing;
    const auto mask = autoresizingMask_;
    if (mask == none && !mirroredInSuperview_) return;  // most views: nothing follows the superview
    // A mirrored frame counts from the right edge: there its "left" margin is the one at the right.
    const CGFloat oldX = mirroredInSuperview_ ? oldSuperviewSize.width - frame_.maxX() : frame_.minX();
    // Example: a mirrored view at x 200, width 100, in a superview 320 wide. oldX is 20 and the
    // after margin is 200. If the width grows to 400 with no flexible parts, the span is
    // unchanged, so x = 400 − 20 − 100 = 280, still 20 from the right.
    const AxisSpan horizontal =
        resizedAxis({oldX, frame_.width(), oldSuperviewSize.width - oldX - frame_.width()},
                    newSuperviewSize.width - oldSuperviewSize.width, contains(mask, flexibleLeftMargin),
                    contains(mask, flexibleWidth), contains(mask, flexibleRightMargin));
    const AxisSpan vertical =
        resizedAxis({frame_.minY(), frame_.height(), oldSuperviewSize.height - frame_.maxY()},
                    newSuperviewSize.height - oldSuperviewSize.height, contains(mask, flexibleTopMargin),
                    contains(mask, flexibleHeight), contains(mask, flexibleBottomMargin));
    const CGFloat x = mirroredInSuperview_ ? newSuperviewSize.width - horizontal.before - horizontal.length
                                           : horizontal.before;
    const CGRect resized(x, vertical.before, horizontal.length, vertical.length);
    // applyFrame rather than setFrame keeps the mirrored flag; an unchanged frame is not
    // reapplied.
    if (resized != frame_) applyFrame(resized);
}

void UIView::setCenter(CGPoint center) {
    // The size is kept. Going through setFrame clears the mirroring.
    setFrame(CGRect(center.x - frame_.width() / 2, center.y - frame_.height() / 2, frame_.width(),
                    frame_.height()));
}

CGRect UIView::convertToAncestor(CGRect rect, const UIView* ancestor) const {
    const UIView* view = this;
    while (view != ancestor) {
        auto parent = view->superview();
        if (!parent) break;
        // Each step moves from a view's bounds into its superview: add the frame origin, subtract
        // the bounds origin. The ancestor's own offset is never added, and the walk stops at the
        // root if `ancestor` is null or not on the chain.
        rect.origin.x += view->frame_.minX() - view->boundsOrigin_.x;
        rect.origin.y += view->frame_.minY() - view->boundsOrigin_.y;
        view = parent.get();
    }
    return rect;
}

void UIView::setBackgroundColor(std::optional<UIColor> color) {
    backgroundColor_ = color;
    layer_->backgroundColor = color ? std::optional<CGColor>(color->cgColor()) : std::nullopt;
}

bool UIView::canReceiveInput() const {
    // A hidden or non-interactive view anywhere up to the root blocks input.
    for (const UIView* v = this; v; ) {
        if (v->hidden_ || !v->userInteractionEnabled_) return false;
        auto parent = v->superview();
        v = parent.get();
    }
    return true;
}

void UIView::layoutIfNeeded() {
    // layoutSubviews may remove this view from a superview that holds the last reference.
    auto keepAlive = shared_from_this();
    if (needsLayout_) {
        // The flag is cleared before layoutSubviews, so a setNeedsLayout made inside it stays set
        // for the next pass.
        needsLayout_ = false;
        layoutSubviews();
    }
    const auto children = subviews_;  // layout may add or remove subviews
    for (const auto& child : children) child->layoutIfNeeded();
}

// A missing or mistyped value falls back to the default shown in each branch; a key no branch
// knows returns false so subclasses can handle it.
bool UIView::setValueForKey(const std::string& key, const LayoutValue& value) {
    if (key == "tag") {
        setTag(value.asInt().value_or(0));
    } else if (key == "backgroundColor") {
        setBackgroundColor(value.asColor());
    } else if (key == "hidden" || key == "isHidden") {
        setHidden(value.asBool().value_or(false));
    } else if (key == "alpha") {
        setAlpha(value.asNumber().value_or(1));
    } else if (key == "userInteractionEnabled" || key == "isUserInteractionEnabled") {
        setUserInteractionEnabled(value.asBool().value_or(true));
    } else if (key == "frame") {
        setFrame(value.asRect().value_or(CGRect()));
    } else if (key == "semanticContentAttribute") {
        setSemanticContentAttribute(
            semanticAttributeNamed(value.asString().value_or("")).value_or(UISemanticContentAttribute::unspecified));
    } else if (key == "layer.cornerRadius" || key == "cornerRadius") {
        layer_->cornerRadius = value.asNumber().value_or(0);
    } else if (key == "layer.borderWidth") {
        layer_->borderWidth = value.asNumber().value_or(0);
    } else if (key == "layer.masksToBounds" || key == "clipsToBounds") {
        layer_->masksToBounds = value.asBool().value_or(false);
    } else {
        return false;
    }
    return true;
}

// The base view has no roles to connect.
bool UIView::connectToOwner(const std::string&, const std::shared_ptr<NibOwner>&) { return false; }

void UIView::animate(double duration, const std::function<void()>& animations,
                     const std::function<void(bool)>& completion) {
    recordedAnimationDuration() = duration;
    // Both callbacks run synchronously, and the completion always receives true.
    if (animations) animations();
    if (completion) completion(true);
}

double UIView::lastAnimationDuration() { return recordedAnimationDuration(); }

}  // namespace quil_platform
