/*
 * Turns a JSON layout file into a tree of views bound to an owner. buildObject walks the file
 * depth first: it creates each view through ViewClassRegistry, then sets its frame, attributes and
 * subviews, mirroring frames in right-to-left interfaces. Once the tree exists, loadDocument binds
 * every object's outlet, connections, actions and constraints to the owner, then calls
 * awakeFromNib on each view. Any entry the loader cannot use ends the load through fail with a
 * message naming the file. load and builder take the parsed file from the bundle's cache;
 * loadFromText parses its text on each call.
 */
#include "platform/uikit/LayoutLoader.h"

#include "platform/foundation/Bundle.h"
#include "platform/uikit/ControlAttributes.h"
#include "platform/uikit/LayoutValue.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NibOwner.h"
#include "platform/uikit/ProgrammingError.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIControl.h"
#include "platform/uikit/UIView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quil_platform {

namespace {
using Json = nlohmann::json;

// Tried first, and layoutText and keptDocument fall back to the bundle's top level. A layout named
// Main is looked for as layouts/Main and then as Main, both of type json.
constexpr const char* layoutsFolder = "layouts/";
constexpr const char* layoutType = "json";

// One created object and the file entry it came from.
struct LoadedObject {
    std::shared_ptr<UIView> view;
    // Points into the parsed document. Each entry point keeps that document alive until
    // loadDocument returns, because the binding pass reads the entry again.
    const Json* entry;
    std::string className;
};

// Deeper view trees are refused: no screen comes near, and the depth costs call stack.
constexpr std::size_t maximumNesting = 64;

// The key under which a loaded view keeps the name of the outlet it was bound to.
const char outletNameKey = 0;

// What one load collects: the file name for messages, the objects in file order (parents before
// children), the order in which they wake (children before parents), and whether frames mirror.
struct LoadContext {
    // The text direction is read once here, so every frame in one load mirrors the same way.
    explicit LoadContext(std::string name)
        : layoutName(std::move(name)), rightToLeft(UIApplication::shared().isRightToLeft()) {}

    std::string layoutName;
    bool rightToLeft;
    // Depth of the buildObject call in progress; the root counts as 1.
    std::size_t nesting = 0;
    // Filled as each object is created, so a parent precedes its subviews; the binding pass walks
    // this list.
    std::vector<LoadedObject> objects;
    // Filled after a view's subviews are built, so children come before their parent and wake
    // first.
    std::vector<std::shared_ptr<UIView>> awakeOrder;
};

[[noreturn]] void fail(const LoadContext& context, const std::string& problem) {
    programmingError("layout file \"" + context.layoutName + "\": " + problem);
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string inClass(const std::string& className) { return "class " + quoted(className); }

// `where` is only spelled out when the entry is refused: every object of every cell passes here.
template <class Where>
void requireMembers(const LoadContext& context, const Json& entry, std::initializer_list<std::string_view> allowed,
                    const Where& where) {
    // Anything other than an object is refused before iterating, since only an object has member
    // keys. where() is evaluated only on this path and the next.
    if (!entry.is_object()) fail(context, std::string(where()) + ": expected a JSON object");
    for (auto member = entry.begin(); member != entry.end(); ++member) {
        const std::string& key = member.key();
        const bool known = std::find(allowed.begin(), allowed.end(), key) != allowed.end();
        if (!known) fail(context, std::string(where()) + ": unknown member " + quoted(key));
    }
}

// The member `name` of an object entry, found with one look; nullptr when it has none.
const Json* member(const Json& entry, const char* name) {
    if (!entry.is_object()) return nullptr;
    const auto found = entry.find(name);
    // The pointer refers into entry and stays valid only as long as entry does.
    return found == entry.end() ? nullptr : &*found;
}

// --- Values -------------------------------------------------------------------------------------

template <std::size_t count>
std::optional<std::array<double, count>> numbers(const Json& value) {
    // Integers and floating numbers are both accepted, each read as double. A wrong length or any
    // non-number element yields nothing.
    if (!value.is_array() || value.size() != count) return std::nullopt;
    std::array<double, count> result{};
    for (std::size_t i = 0; i < count; ++i) {
        const Json& element = value[i];
        if (!element.is_number()) return std::nullopt;
        result[i] = element.get<double>();
    }
    return result;
}

std::optional<LayoutValue> numberArray(const Json& value) {
    // A bare two-number array becomes a size and a four-number one a rect. So [10, 20] is a 10 by
    // 20 size, never a point, which needs {"point": [...]}; three numbers are unreadable.
    if (auto size = numbers<2>(value)) return LayoutValue(CGSize{(*size)[0], (*size)[1]});
    if (auto rect = numbers<4>(value)) return LayoutValue(CGRect((*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]));
    return std::nullopt;
}

std::optional<double> alphaOf(const Json& value) {
    // A missing alpha means opaque. An alpha that is present but not a number makes the whole
    // colour unreadable, which is why the result is optional.
    if (!value.contains("alpha")) return 1.0;
    if (!value["alpha"].is_number()) return std::nullopt;
    return value["alpha"].get<double>();
}

// {"rgb255": [...]}, {"rgb": [...]}, {"point": [...]}, {"size": [...]}, {"rect": [...]}, {"string": ...}.
std::optional<LayoutValue> taggedValue(const Json& value) {
    // These tags need the object to hold exactly that one member. A tag with a wrongly sized array
    // falls through and ends as nothing, because the colour branch finds no colour key.
    if (value.size() == 1 && value.contains("string") && value["string"].is_string())
        return LayoutValue(value["string"].get<std::string>());
    if (value.size() == 1 && value.contains("point")) {
        if (auto p = numbers<2>(value["point"])) return LayoutValue(CGPoint{(*p)[0], (*p)[1]});
    }
    if (value.size() == 1 && value.contains("size")) {
        if (auto s = numbers<2>(value["size"])) return LayoutValue(CGSize{(*s)[0], (*s)[1]});
    }
    if (value.size() == 1 && value.contains("rect")) {
        if (auto r = numbers<4>(value["rect"])) return LayoutValue(CGRect((*r)[0], (*r)[1], (*r)[2], (*r)[3]));
    }
    const bool hasAlpha = value.contains("alpha");
    // Colours allow one extra member, alpha. {"rgb255": [255, 128, 0], "alpha": 0.5} has two
    // members and passes, while any other second member fails the size test.
    if (value.size() == (hasAlpha ? 2u : 1u)) {
        const auto alpha = alphaOf(value);
        if (!alpha) return std::nullopt;
        // rgb255 components go through UIColor::rgb255; rgb components are passed to the UIColor
        // constructor as given.
        if (value.contains("rgb255")) {
            if (auto c = numbers<3>(value["rgb255"])) return LayoutValue(UIColor::rgb255((*c)[0], (*c)[1], (*c)[2], *alpha));
        }
        if (value.contains("rgb")) {
            if (auto c = numbers<3>(value["rgb"])) return LayoutValue(UIColor((*c)[0], (*c)[1], (*c)[2], *alpha));
        }
    }
    return std::nullopt;
}

std::optional<LayoutValue> layoutValue(const Json& value) {
    if (value.is_null()) return LayoutValue();
    if (value.is_boolean()) return LayoutValue(value.get<bool>());
    if (value.is_number()) return LayoutValue(value.get<double>());
    if (value.is_string()) {
        auto text = value.get<std::string>();
        // Text not starting with '#' stays text, the empty string included. Text starting with '#'
        // must parse as a hex colour or the value is unreadable, so literal text beginning with
        // '#' needs {"string": ...}.
        if (text.empty() || text.front() != '#') return LayoutValue(std::move(text));
        if (auto colour = ControlAttributes::colorFromHex(text)) return LayoutValue(*colour);
        return std::nullopt;
    }
    if (value.is_array()) return numberArray(value);
    if (value.is_object()) return taggedValue(value);
    return std::nullopt;
}

// --- Building -----------------------------------------------------------------------------------

std::shared_ptr<UIView> buildObject(LoadContext& context, const Json& entry);

LoadedObject createObject(LoadContext& context, const Json& entry) {
    // Members are checked before the class is looked up, so a misspelt key is reported even on an
    // unknown class.
    requireMembers(context, entry,
                   {"class", "frame", "fixed", "outlet", "attributes", "connections", "actions", "constraints", "subviews"},
                   [] { return "object"; });
    const Json* classEntry = member(entry, "class");
    if (!classEntry || !classEntry->is_string()) fail(context, "an object without a \"class\" string");
    const auto& className = classEntry->get_ref<const std::string&>();
    // Class names resolve only through the shared registry that registerFactory fills.
    auto view = ViewClassRegistry::shared().make(className);
    if (!view) fail(context, "unknown " + inClass(className));
    return {std::move(view), &entry, className};
}

void applyFrame(LoadContext& context, const Json& entry, UIView& view, const std::string& className) {
    const Json* frameEntry = member(entry, "frame");
    if (!frameEntry) return;
    auto frame = numbers<4>(*frameEntry);
    if (!frame) fail(context, inClass(className) + ", key \"frame\": expected [x, y, width, height]");
    // The frame is set before attributes and subviews, so mirroring a child can use this view's
    // width and a height constraint can default to it.
    view.setFrame(CGRect((*frame)[0], (*frame)[1], (*frame)[2], (*frame)[3]));
}

void applyAttributes(LoadContext& context, const Json& entry, UIView& view, const std::string& className) {
    const Json* found = member(entry, "attributes");
    if (!found) return;
    const Json& attributes = *found;
    if (!attributes.is_array()) fail(context, inClass(className) + ": \"attributes\" must be a list of [key, value]");
    for (const auto& attribute : attributes) {
        // Attributes are pairs in a list, applied one by one in the order listed.
        if (!attribute.is_array() || attribute.size() != 2 || !attribute[0].is_string())
            fail(context, inClass(className) + ": every attribute must be [key, value]");
        const auto& key = attribute[0].get_ref<const std::string&>();
        const auto value = layoutValue(attribute[1]);
        if (!value) fail(context, inClass(className) + ", key " + quoted(key) + ": unreadable value " + attribute[1].dump());
        // setValueForKey returns false for a key the view does not take, and that ends the load.
        if (!view.setValueForKey(key, *value)) fail(context, inClass(className) + " has no attribute key " + quoted(key));
    }
}

// In a right-to-left interface a file's frames count from the leading (right) edge of their
// superview, unless the file marks the view "fixed": its frame is then the same in both directions.
bool isFixed(const LoadContext& context, const Json& entry) {
    const Json* fixed = member(entry, "fixed");
    if (!fixed) return false;
    if (!fixed->is_boolean()) fail(context, "\"fixed\" must be true or false");
    return fixed->get<bool>();
}

void mirrorIfNeeded(const LoadContext& context, const Json& entry, UIView& subview, const UIView& superview) {
    if (!context.rightToLeft || !member(entry, "frame") || isFixed(context, entry)) return;
    subview.setMirroredFrame(subview.frame(), superview.frame().width());
}

void addSubviews(LoadContext& context, const Json& entry, UIView& view, const std::string& className) {
    const Json* found = member(entry, "subviews");
    if (!found) return;
    const Json& subviews = *found;
    if (!subviews.is_array()) fail(context, inClass(className) + ": \"subviews\" must be a list of objects");
    for (const auto& subviewEntry : subviews) {
        // Recursion: the subview's whole subtree is built and recorded before its next sibling is
        // visited.
        auto subview = buildObject(context, subviewEntry);
        // Mirroring happens before addSubview, with this superview's frame already set by
        // applyFrame.
        mirrorIfNeeded(context, subviewEntry, *subview, view);
        view.addSubview(subview);
    }
}

std::shared_ptr<UIView> buildObject(LoadContext& context, const Json& entry) {
    // The root counts as depth 1, so a root with 63 levels below it loads and the 65th level
    // fails.
    if (++context.nesting > maximumNesting) fail(context, "views nested more than " + std::to_string(maximumNesting) + " deep");
    context.objects.push_back(createObject(context, entry));
    // view is its own shared_ptr, so it stays valid when nested calls push onto objects and move
    // its elements.
    const auto view = context.objects.back().view;
    const auto className = context.objects.back().className;  // a copy: the list grows below
    applyFrame(context, entry, *view, className);
    applyAttributes(context, entry, *view, className);
    addSubviews(context, entry, *view, className);
    context.awakeOrder.push_back(view);
    --context.nesting;
    return view;
}

// --- Binding to the owner -----------------------------------------------------------------------

// `what` ("outlet") and `name` say what needs the owner.
const std::shared_ptr<NibOwner>& requireOwner(const LoadContext& context, const std::shared_ptr<NibOwner>& owner,
                                              const std::string& className, const char* what, const std::string& name) {
    // Outlets, connections, actions and constraint outlets all need an owner; a file using none of
    // them loads without one.
    if (!owner) fail(context, inClass(className) + ": " + what + " " + quoted(name) + " but the layout has no owner");
    return owner;
}

void bindOutlet(const LoadContext& context, const LoadedObject& object, const std::shared_ptr<NibOwner>& owner) {
    const Json* outlet = member(*object.entry, "outlet");
    if (!outlet) return;
    if (!outlet->is_string()) fail(context, inClass(object.className) + ": \"outlet\" must be a string");
    const auto& name = outlet->get_ref<const std::string&>();
    const auto& target = requireOwner(context, owner, object.className, "outlet", name);
    // On success the view keeps the outlet name under outletNameKey, which
    // LayoutLoader::outletName reads back.
    if (target->connectOutlet(name, object.view)) {
        object.view->setAssociatedObject(&outletNameKey, std::make_shared<std::string>(name));
        return;
    }
    // connectOutlet gives no reason for refusing, so the owner is asked whether the name exists at
    // all to choose between the two messages.
    if (!target->hasOutlet(name))
        fail(context, inClass(object.className) + ": the owner " + quoted(target->ownerClassName()) +
                          " has no outlet " + quoted(name));
    fail(context, inClass(object.className) + ": the outlet " + quoted(name) + " of " +
                      quoted(target->ownerClassName()) + " does not take this class");
}

void bindConnections(const LoadContext& context, const LoadedObject& object, const std::shared_ptr<NibOwner>& owner) {
    const Json* found = member(*object.entry, "connections");
    if (!found) return;
    const Json& connections = *found;
    if (!connections.is_object()) fail(context, inClass(object.className) + ": \"connections\" must be an object");
    for (const auto& connection : connections.items()) {
        const auto& role = connection.key();
        // The value is compared with the JSON string "owner"; any other value, another string
        // included, is refused.
        if (connection.value() != "owner")
            fail(context, inClass(object.className) + ", key " + quoted(role) + ": only \"owner\" can be connected");
        const auto& target = requireOwner(context, owner, object.className, "connection", role);
        // The view decides which roles it takes; false means it has no such connection key.
        if (!object.view->connectToOwner(role, target))
            fail(context, inClass(object.className) + " has no connection key " + quoted(role));
    }
}

void bindAction(const LoadContext& context, const LoadedObject& object, const Json& action,
                const std::shared_ptr<NibOwner>& owner) {
    const auto& className = object.className;
    // Exactly two members, both strings, so an extra member of any kind is refused.
    if (!action.is_object() || action.size() != 2 || !action.contains("event") || !action.contains("action") ||
        !action["event"].is_string() || !action["action"].is_string())
        fail(context, inClass(className) + ": every action must be {\"event\": ..., \"action\": ...}");
    const auto eventName = action["event"].get<std::string>();
    const auto actionName = action["action"].get<std::string>();
    auto event = controlEventNamed(eventName);
    if (!event) fail(context, inClass(className) + ", key " + quoted(eventName) + ": unknown control event");
    // Only control views can send actions; the cast is tried after the event name is checked.
    auto control = std::dynamic_pointer_cast<UIControl>(object.view);
    if (!control) fail(context, inClass(className) + " is not a control and cannot send " + quoted(actionName));
    const auto& target = requireOwner(context, owner, className, "action", actionName);
    // The owner must already respond to the action, so a misspelt action name is caught before
    // addTarget.
    if (!target->respondsToAction(actionName))
        fail(context, inClass(className) + ": the owner " + quoted(target->ownerClassName()) + " has no action " +
                          quoted(actionName));
    control->addTarget(target, actionName, *event);
}

void bindActions(const LoadContext& context, const LoadedObject& object, const std::shared_ptr<NibOwner>& owner) {
    const Json* found = member(*object.entry, "actions");
    if (!found) return;
    const Json& actions = *found;
    if (!actions.is_array()) fail(context, inClass(object.className) + ": \"actions\" must be a list");
    for (const auto& action : actions) bindAction(context, object, action, owner);
}

// Only these two attribute names are known; bindConstraint reports any other.
std::optional<NSLayoutConstraint::Attribute> constraintAttributeNamed(const std::string& name) {
    if (name == "height") return NSLayoutConstraint::Attribute::height;
    if (name == "spacing") return NSLayoutConstraint::Attribute::spacing;
    return std::nullopt;
}

// {"attribute": "height", "constant": 44, "outlet": "searchViewHeight"}: a constraint the view
// owns; a height's constant defaults to the view's height, a spacing's to 0.
void bindConstraint(const LoadContext& context, const LoadedObject& object, const Json& entry,
                    const std::shared_ptr<NibOwner>& owner) {
    const auto where = [&object] { return inClass(object.className) + ", a constraint"; };
    requireMembers(context, entry, {"attribute", "constant", "outlet"}, where);
    if (!entry.contains("attribute") || !entry["attribute"].is_string())
        fail(context, where() + " without an \"attribute\" string");
    const auto attribute = constraintAttributeNamed(entry["attribute"].get<std::string>());
    if (!attribute) fail(context, where() + ": unknown attribute " + quoted(entry["attribute"].get<std::string>()));
    if (entry.contains("constant") && !entry["constant"].is_number())
        fail(context, where() + ": \"constant\" must be a number");
    // Constraints are bound after the whole tree is built, so the fallback is the height that the
    // frame and attributes left. With frame [0, 0, 320, 44] and no constant, the constraint gets
    // 44.
    const CGFloat fallback = *attribute == NSLayoutConstraint::Attribute::height ? object.view->frame().height() : 0;
    const CGFloat constant = entry.contains("constant") ? entry["constant"].get<double>() : fallback;
    auto constraint = std::make_shared<NSLayoutConstraint>(object.view, *attribute, constant);
    // The constraint is added to the view whether or not an outlet names it.
    object.view->addConstraint(constraint);
    if (!entry.contains("outlet")) return;
    if (!entry["outlet"].is_string()) fail(context, where() + ": \"outlet\" must be a string");
    const auto name = entry["outlet"].get<std::string>();
    const auto& target = requireOwner(context, owner, object.className, "outlet", name);
    if (!target->connectOutlet(name, constraint))
        fail(context, where() + ": the owner " + quoted(target->ownerClassName()) + " has no constraint outlet " +
                          quoted(name));
}

void bindConstraints(const LoadContext& context, const LoadedObject& object, const std::shared_ptr<NibOwner>& owner) {
    const Json* found = member(*object.entry, "constraints");
    if (!found) return;
    const Json& constraints = *found;
    if (!constraints.is_array()) fail(context, inClass(object.className) + ": \"constraints\" must be a list");
    for (const auto& constraint : constraints) bindConstraint(context, object, constraint, owner);
}

std::shared_ptr<UIView> loadDocument(LoadContext& context, const Json& document, std::shared_ptr<NibOwner> owner) {
    // A file holds only "class" and "root"; "class" is checked to be a string and nothing else
    // reads it.
    requireMembers(context, document, {"class", "root"}, [] { return "the file"; });
    if (document.contains("class") && !document["class"].is_string())
        fail(context, "\"class\" must be the owner's class name");
    if (!document.contains("root")) fail(context, "no \"root\" object");
    auto root = buildObject(context, document["root"]);
    // Without a given owner, a root view that is itself a NibOwner serves as owner. Otherwise
    // owner stays empty, and any binding that needs one fails in requireOwner.
    if (!owner) owner = std::dynamic_pointer_cast<NibOwner>(root);
    // Binding waits until the whole tree exists and walks objects parents first, so each outlet
    // and action refers to a fully built view.
    for (const auto& object : context.objects) {
        bindOutlet(context, object, owner);
        bindConnections(context, object, owner);
        bindActions(context, object, owner);
        bindConstraints(context, object, owner);
    }
    // Views wake only after every binding is done, children before parents.
    for (const auto& view : context.awakeOrder) view->awakeFromNib();
    return root;
}

std::optional<std::string> layoutText(const std::string& name, const Bundle& bundle) {
    // Reads the raw text from the same two places keptDocument tries, without parsing it;
    // hasLayout only needs to know it exists.
    if (auto text = bundle.contents(layoutsFolder + name, layoutType)) return text;
    return bundle.contents(name, layoutType);
}

// A parsed layout file as its bundle keeps it: never changed, so every tree built from it gets its
// own views and values.
using KeptDocument = std::shared_ptr<const Json>;

Json parseDocument(const LoadContext& context, const std::string& text) {
    // With exceptions off, bad JSON yields a discarded value, which is turned into the loader's
    // own failure.
    Json document = Json::parse(text, nullptr, /*allow_exceptions*/ false);
    if (document.is_discarded()) fail(context, "not valid JSON");
    return document;
}

// Parsed once per bundle and file, and again only after the file changed (Bundle::parsedContents).
KeptDocument keptDocument(const LoadContext& context, const std::shared_ptr<Bundle>& bundle) {
    if (!bundle) fail(context, "no bundle to load it from");
    // The parse callback carries this load's context, so a parse failure names the layout being
    // loaded.
    const std::function<Json(const std::string&)> parse = [&context](const std::string& text) {
        return parseDocument(context, text);
    };
    if (auto document = bundle->parsedContents(layoutsFolder + context.layoutName, layoutType, parse)) return document;
    if (auto document = bundle->parsedContents(context.layoutName, layoutType, parse)) return document;
    fail(context, "not found in bundle " + quoted(bundle->identifier()));
}
}  // namespace

void LayoutLoader::registerFactory(const std::string& className, ViewClassRegistry::Factory factory) {
    ViewClassRegistry::shared().add(className, std::move(factory));
}

std::optional<std::string> LayoutLoader::outletName(const UIView& view) {
    // Set only by bindOutlet after a successful connectOutlet; a view bound by no outlet gives
    // nothing.
    if (auto name = view.associatedObjectAs<std::string>(&outletNameKey)) return *name;
    return std::nullopt;
}

bool LayoutLoader::isClassRegistered(const std::string& className) {
    return ViewClassRegistry::shared().contains(className);
}

// A null bundle simply has no layout, whereas load fails on it.
bool LayoutLoader::hasLayout(const std::string& name, const std::shared_ptr<Bundle>& bundle) {
    return bundle && layoutText(name, *bundle).has_value();
}

std::shared_ptr<UIView> LayoutLoader::load(const std::string& name, const std::shared_ptr<Bundle>& bundle,
                                           const std::shared_ptr<NibOwner>& owner) {
    LoadContext context(name);
    // The shared pointer holds the cached document for the whole load, since the entries kept in
    // context point into it.
    const KeptDocument document = keptDocument(context, bundle);
    return loadDocument(context, *document, owner);
}

std::shared_ptr<UIView> LayoutLoader::loadFromText(const std::string& text, const std::string& name,
                                                   const std::shared_ptr<NibOwner>& owner) {
    LoadContext context(name);
    // Not cached: the text is parsed on every call, and the local document outlives loadDocument's
    // use of it.
    const Json document = parseDocument(context, text);
    return loadDocument(context, document, owner);
}

LayoutLoader::Builder LayoutLoader::builder(const std::string& name, const std::shared_ptr<Bundle>& bundle) {
    // One holder is shared by every copy of the returned function, so the first call's lookup
    // serves them all.
    auto document = std::make_shared<KeptDocument>();  // shared by the builder's copies
    return [name, bundle, document](const std::shared_ptr<NibOwner>& owner) {
        LoadContext context(name);
        // The bundle is consulted only while the holder is empty; once set, later calls reuse that
        // document without asking again.
        if (!*document) *document = keptDocument(context, bundle);
        return loadDocument(context, **document, owner);
    };
}

}  // namespace quil_platform
