/*
 * Keeps a process-wide table of classes, each with a superclass name, an installed flag and a map
 * from selector to method, all guarded by one recursive mutex. Registration walks the superclass
 * chain to refuse loops, so lookup can follow superclass names upward until it reaches a root or
 * an unknown class. Lookups hand out pointers into map nodes, and restore edits the surviving
 * nodes in place so those pointers outlive it, then advances the generation counter. Errors end in
 * stop, which prints the reason and aborts.
 */
#include "platform/runtime/Runtime.h"

#include <cxxabi.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>

namespace quil_platform {

namespace {
// Aborts without unwinding, so no destructor runs; endl flushes the message first.
[[noreturn]] void stop(const std::string& message) {
    std::cerr << "Fatal error: " << message << std::endl;
    std::abort();
}
}  // namespace

Runtime& Runtime::shared() {
    static Runtime runtime;
    return runtime;
}

void Runtime::registerClass(const std::string& name, const std::string& superclass) {
    if (name.empty()) stop("Runtime: a class needs a name");
    std::lock_guard lock(mutex_);
    // Seeding the set with name also catches a chain that leads back to the class itself:
    // registering A under B while B is recorded under A inserts B, then fails on A.
    std::set<std::string> seen{name};
    for (std::string ancestor = superclass; !ancestor.empty();) {
        if (!seen.insert(ancestor).second) {
            stop("Runtime: registering class \"" + name + "\" with superclass \"" + superclass +
                 "\" makes the superclass chain loop");
        }
        auto found = classes_.find(ancestor);
        // An ancestor not registered yet ends the walk, as its own superclass is unknown.
        ancestor = found == classes_.end() ? std::string() : found->second.superclass;
    }
    ClassEntry& entry = classes_[name];
    // A repeat call with an empty superclass keeps the recorded one, and operator[] above keeps
    // the existing methods and installed flag.
    if (!superclass.empty()) entry.superclass = superclass;
}

bool Runtime::isClassRegistered(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return classes_.count(name) != 0;
}

std::optional<std::string> Runtime::superclassOf(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto found = classes_.find(name);
    if (found == classes_.end()) return std::nullopt;
    return found->second.superclass;
}

bool Runtime::ensureClass(const std::string& name, const std::string& superclass,
                          const std::function<void(Runtime&)>& installMethods) {
    // The mutex is recursive, so registerClass and any runtime calls made by installMethods can
    // lock it again on this thread.
    std::lock_guard lock(mutex_);
    auto found = classes_.find(name);
    if (found != classes_.end() && found->second.installed) return false;
    registerClass(name, superclass);
    // Set before installMethods runs, so an ensureClass for the same class from inside it returns
    // false.
    classes_[name].installed = true;
    if (installMethods) installMethods(*this);
    return true;
}

Runtime::ClassEntry& Runtime::registeredClass(const std::string& cls) {
    auto found = classes_.find(cls);
    if (found == classes_.end()) stop("Runtime: class \"" + cls + "\" is not registered");
    return found->second;
}

const Runtime::Method* Runtime::findMethod(const std::string& cls,
                                           const std::string& selector) const {
    // registerClass refuses loops, so the walk ends.
    for (const std::string* current = &cls; !current->empty();) {
        auto found = classes_.find(*current);
        if (found == classes_.end()) return nullptr;
        auto method = found->second.methods.find(selector);
        // std::map nodes never move on insertion, so this address stays valid until the entry is
        // erased.
        if (method != found->second.methods.end()) return &method->second;
        current = &found->second.superclass;
    }
    return nullptr;
}

Runtime::Method* Runtime::instanceMethod(const std::string& cls, const std::string& selector) {
    std::lock_guard lock(mutex_);
    // The node belongs to this non-const runtime, so casting away the const of findMethod's result
    // is allowed.
    return const_cast<Method*>(findMethod(cls, selector));
}

bool Runtime::respondsToSelector(const std::string& cls, const std::string& selector) const {
    std::lock_guard lock(mutex_);
    return findMethod(cls, selector) != nullptr;
}

bool Runtime::addMethod(const std::string& cls, const std::string& selector,
                        std::any implementation, std::string typeEncoding) {
    std::lock_guard lock(mutex_);
    auto& methods = registeredClass(cls).methods;
    if (methods.count(selector) != 0) return false;
    methods.emplace(selector, Method{std::move(typeEncoding), std::move(implementation)});
    return true;
}

void Runtime::replaceMethod(const std::string& cls, const std::string& selector,
                            std::any implementation, std::string typeEncoding) {
    std::lock_guard lock(mutex_);
    auto& methods = registeredClass(cls).methods;
    auto found = methods.find(selector);
    if (found == methods.end()) {
        methods.emplace(selector, Method{std::move(typeEncoding), std::move(implementation)});
        return;
    }
    found->second.implementation = std::move(implementation);
}

void Runtime::exchangeImplementations(Method* first, Method* second) {
    if (first == nullptr || second == nullptr) stop("Runtime: cannot exchange a missing method");
    // Being static it has no receiver, so it takes the shared runtime's lock.
    std::lock_guard lock(shared().mutex_);
    std::swap(first->implementation, second->implementation);
}

const Runtime::Method& Runtime::requireMethod(const std::string& cls, const std::string& selector) const {
    if (const Method* method = findMethod(cls, selector)) return *method;
    if (classes_.count(cls) == 0) {
        stop("Runtime: selector \"" + selector + "\" sent to unregistered class \"" + cls + "\"");
    }
    stop("Runtime: unrecognized selector \"" + selector + "\" sent to an instance of class \"" + cls + "\"");
}

void Runtime::signatureMismatch(const std::string& cls, const std::string& selector,
                                const std::type_info& stored, const std::type_info& sent) {
    stop("Runtime: \"" + selector + "\" of class \"" + cls + "\" is implemented as " +
         typeName(stored) + " but was sent as " + typeName(sent));
}

Runtime::Snapshot Runtime::snapshot() const {
    std::lock_guard lock(mutex_);
    Snapshot snapshot;
    snapshot.classes_ = classes_;
    return snapshot;
}

void Runtime::restore(const Snapshot& snapshot) {
    std::lock_guard lock(mutex_);
    std::erase_if(classes_, [&](const auto& entry) {
        return snapshot.classes_.count(entry.first) == 0;
    });
    for (const auto& [name, savedEntry] : snapshot.classes_) {
        const ClassEntry& saved = savedEntry;  // clang 14 lambdas cannot capture bindings
        // operator[] finds the surviving entry instead of rebuilding it, so its method nodes keep
        // their addresses; a class removed since the snapshot is recreated.
        ClassEntry& entry = classes_[name];
        entry.superclass = saved.superclass;
        entry.installed = saved.installed;
        std::erase_if(entry.methods, [&](const auto& method) {
            return saved.methods.count(method.first) == 0;
        });
        // Assignment through operator[] reuses the node: after defining A.bar and exchanging A.foo
        // since the snapshot, restore erases bar and copies foo's saved implementation and
        // encoding back into its old node.
        for (const auto& [selector, method] : saved.methods) entry.methods[selector] = method;
    }
    generation_.fetch_add(1, std::memory_order_acq_rel);
}

std::string Runtime::typeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace quil_platform
