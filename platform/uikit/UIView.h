#pragma once

#include "platform/uikit/CALayer.h"
#include "platform/uikit/Geometry.h"
#include "platform/uikit/LayoutValue.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIViewAutoresizing.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil_platform {

class NSLayoutConstraint;
class NibOwner;
class UIViewController;

enum class UISemanticContentAttribute { unspecified, playback, spatial, forceLeftToRight, forceRightToLeft };

// The base of every visible object: a frame in its superview, subviews it owns, a layer, and the
// layout pass. Views are shared objects: create them with std::make_shared.
class UIView : public std::enable_shared_from_this<UIView> {
public:
    UIView();
    explicit UIView(CGRect frame);
    virtual ~UIView();
    UIView(const UIView&) = delete;
    UIView& operator=(const UIView&) = delete;

    // The class name as the runtime and layout files know it.
    virtual std::string className() const { return "UIView"; }
    virtual bool isWindow() const { return false; }

    // Hierarchy. A view owns its subviews; the superview is a weak reference.
    void addSubview(const std::shared_ptr<UIView>& view);
    void insertSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    void removeFromSuperview();
    // Removes every subview at once, in time linear in their number (one removeFromSuperview each
    // would search the list every time).
    void removeAllSubviews();
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    std::shared_ptr<UIView> superview() const { return superview_.lock(); }
    // The view itself or the first descendant (depth first) with that tag.
    std::shared_ptr<UIView> viewWithTag(int tag);
    bool isDescendant(const UIView& ancestor) const;
    // The window at the root of the hierarchy, if any.
    std::shared_ptr<UIView> window() const;

    // Geometry.
    CGRect frame() const { return frame_; }
    // A frame set in code is absolute: it stays where it is put in either layout direction.
    virtual void setFrame(CGRect frame);
    // A frame from a layout file in a right-to-left interface: `leadingFrame` counts x from the
    // superview's right edge, as the platform mirrors leading and trailing constraints. The view
    // keeps that distance when the superview's width changes, until code sets its frame.
    void setMirroredFrame(CGRect leadingFrame, CGFloat superviewWidth);
    bool isMirroredInSuperview() const { return mirroredInSuperview_; }
    // How the frame follows a change of the superview's size: the change is shared by the
    // flexible parts of each axis in proportion to their lengths (evenly when all are zero). A
    // mirrored frame reads its margins from the leading edge: its left margin is the one at the
    // superview's right, and with no flexible margin it keeps its distance from that edge.
    UIViewAutoresizing autoresizingMask() const { return autoresizingMask_; }
    void setAutoresizingMask(UIViewAutoresizing mask) { autoresizingMask_ = mask; }
    CGRect bounds() const { return CGRect(boundsOrigin_, frame_.size); }
    void setBoundsOrigin(CGPoint origin) { boundsOrigin_ = origin; }
    CGPoint center() const { return CGPoint{frame_.midX(), frame_.midY()}; }
    void setCenter(CGPoint center);
    // `rect` in this view's coordinates, expressed in `ancestor`'s (or the root's) coordinates.
    CGRect convertToAncestor(CGRect rect, const UIView* ancestor = nullptr) const;

    // Appearance and state.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    std::optional<UIColor> backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<UIColor> color);
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }
    CGFloat alpha() const { return alpha_; }
    void setAlpha(CGFloat alpha) { alpha_ = alpha; }
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    UISemanticContentAttribute semanticContentAttribute() const { return semanticContentAttribute_; }
    void setSemanticContentAttribute(UISemanticContentAttribute a) { semanticContentAttribute_ = a; }
    const std::shared_ptr<CALayer>& layer() const { return layer_; }
    // Simulated input reaches a view only when neither it nor an ancestor is hidden or has its
    // user interaction off.
    bool canReceiveInput() const;

    // Layout: `setNeedsLayout` marks, the window's pass (or `layoutIfNeeded`) lays out top-down.
    virtual void layoutSubviews() {}
    void setNeedsLayout() { needsLayout_ = true; }
    bool needsLayout() const { return needsLayout_; }
    void layoutIfNeeded();

    // The constraints a layout file gave this view; the view owns them.
    void addConstraint(std::shared_ptr<NSLayoutConstraint> constraint);
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints() const { return constraints_; }

    // Called once after the view was loaded from a layout file with its outlets bound.
    virtual void awakeFromNib() {}

    // Designable attributes set by layout files. Returns false for a key the class does not know.
    virtual bool setValueForKey(const std::string& key, const LayoutValue& value);

    // Connects a role a layout file names ("dataSource", "delegate") to the file's owner; false
    // when the class has no such role. Tables, collections and text fields override it.
    virtual bool connectToOwner(const std::string& role, const std::shared_ptr<NibOwner>& owner);

    // The view controller whose root view this is, if any.
    std::shared_ptr<UIViewController> owningViewController() const { return viewController_.lock(); }
    void setOwningViewController(std::weak_ptr<UIViewController> vc) { viewController_ = std::move(vc); }

    // State that extensions attach to a view (the platform's associated objects), released with
    // the view. `key` is the address of a static the extension owns.
    void setAssociatedObject(const void* key, std::shared_ptr<void> object);
    std::shared_ptr<void> associatedObject(const void* key) const;
    // The object under `key`, as the `T` that its extension stored there.
    template <class T>
    std::shared_ptr<T> associatedObjectAs(const void* key) const {
        return std::static_pointer_cast<T>(associatedObject(key));
    }

    // The defaults every view takes at creation (the platform's appearance proxy).
    struct Appearance {
        UISemanticContentAttribute semanticContentAttribute = UISemanticContentAttribute::unspecified;
    };
    static Appearance& appearance();

    // Animations finish at once; the duration is recorded so tests can read it.
    static void animate(double duration, const std::function<void()>& animations,
                        const std::function<void(bool)>& completion = nullptr);
    static double lastAnimationDuration();

protected:
    virtual void didMoveToSuperview() {}

private:
    void detachSubview(const UIView* view);
    void applyFrame(CGRect frame);
    void resizeWithSuperview(CGSize oldSuperviewSize, CGSize newSuperviewSize);

    std::vector<std::shared_ptr<UIView>> subviews_;
    std::weak_ptr<UIView> superview_;
    std::weak_ptr<UIViewController> viewController_;
    std::map<const void*, std::shared_ptr<void>> associatedObjects_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints_;
    std::shared_ptr<CALayer> layer_;
    CGRect frame_;
    CGPoint boundsOrigin_;
    std::optional<UIColor> backgroundColor_;
    CGFloat alpha_ = 1;
    int tag_ = 0;
    bool hidden_ = false;
    bool userInteractionEnabled_ = true;
    bool needsLayout_ = true;
    bool mirroredInSuperview_ = false;
    UIViewAutoresizing autoresizingMask_ = UIViewAutoresizing::none;
    UISemanticContentAttribute semanticContentAttribute_;
};

}  // namespace quil_platform
