#pragma once

#include "platform/uikit/ViewClassRegistry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quil_platform {

class Bundle;
class NibOwner;
class UIView;

// Builds view trees from layout files. A layout file is a JSON object:
//
//   {"class": "HomeVC",                       the owner class it is made for (informative)
//    "root": {                                 an object:
//      "class": "UIView",                      a registered view class (required)
//      "frame": [0, 0, 375, 812],              set first; leading-based (see below)
//      "fixed": true,                          the frame is not mirrored (optional)
//      "outlet": "view",                       the owner's outlet that takes this view
//      "attributes": [["backgroundColor", "#FFFFFF"], ["tag", 3]],   setValueForKey, in order
//      "connections": {"dataSource": "owner", "delegate": "owner"},   connectToOwner
//      "actions": [{"event": "touchUpInside", "action": "backPressed"}],  UIControl::addTarget
//      "constraints": [{"attribute": "height", "constant": 44, "outlet": "searchViewHeight"}],
//                                              owned by the view; "height" or "spacing", the
//                                              constant by default the view's height (or 0), the
//                                              outlet optional
//      "subviews": [ ...objects... ]}}         added in order, after the attributes
//
// Values: numbers, Booleans, strings, null (clears); "#RRGGBB" / "#RRGGBBAA" and
// {"rgb255": [r, g, b], "alpha": a} / {"rgb": [r, g, b], "alpha": a} are colours (every string that
// starts with "#" must be one; write {"string": "#1"} for such a text); [w, h] and {"size": [w, h]}
// sizes; {"point": [x, y]} points; [x, y, w, h] and {"rect": [x, y, w, h]} rectangles.
//
// Order: every object is created and gets its frame, attributes and subviews (depth first, in file
// order); then outlets, connections, actions and constraints are bound (same order); then every
// loaded view gets `awakeFromNib`, children before their parent, the root last.
//
// Right to left: when the application's layout direction is right to left at load time, every
// frame of a subview counts x from its superview's right edge (x' = superview width - x - width),
// as the platform mirrors leading and trailing constraints, and keeps that distance when the
// superview's width changes; a view marked "fixed" keeps its frame as written. Frames that code
// sets later are absolute.
//
// A layout file is part of the program: one that is not valid, names an unknown class, attribute
// key, outlet, role, event or action, or cannot be found is a programming error and stops the
// program with a message naming the file, the class and the key.
class LayoutLoader {
public:
    // Makes `T` (a UIView, default-constructible through std::make_shared) available to layout
    // files under `className`.
    template <typename T>
    static void registerClass(const std::string& className) {
        registerFactory(className, [] { return std::make_shared<T>(); });
    }
    static void registerFactory(const std::string& className, ViewClassRegistry::Factory factory);
    static bool isClassRegistered(const std::string& className);

    // Loads the layout file `name` of `bundle` ("layouts/<name>.json", else "<name>.json") and
    // returns its root object. The bundle keeps the parsed file (Bundle::parsedContents): each load
    // builds a new tree from it, and a file on disk is parsed again only after it changed. Outlets, data-source/delegate roles and actions bind to `owner`; with
    // no owner, a root object that is itself a NibOwner (a cell) takes that part.
    static std::shared_ptr<UIView> load(const std::string& name, const std::shared_ptr<Bundle>& bundle,
                                        const std::shared_ptr<NibOwner>& owner);
    // The same from the file's text; `name` names the layout in messages.
    static std::shared_ptr<UIView> loadFromText(const std::string& text, const std::string& name,
                                                const std::shared_ptr<NibOwner>& owner);
    // Builds the tree of the layout file `name` of `bundle` at every call, like `load`, taking the
    // parsed file once, at the first call, and keeping it: for a file loaded again and again (cells).
    using Builder = std::function<std::shared_ptr<UIView>(const std::shared_ptr<NibOwner>& owner)>;
    static Builder builder(const std::string& name, const std::shared_ptr<Bundle>& bundle);
    // The outlet a layout file bound `view` to, if any (for tools that find views by outlet).
    static std::optional<std::string> outletName(const UIView& view);
    // Whether `bundle` holds the layout file `name`.
    static bool hasLayout(const std::string& name, const std::shared_ptr<Bundle>& bundle);
};

}  // namespace quil_platform
