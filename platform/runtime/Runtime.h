#pragma once

#include <any>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

namespace quil_platform {

// The platform's object runtime: per-class method tables keyed by selector, looked up through the
// superclass chain. Platform classes dispatch their overridable operations through it, so that
// adding, replacing or exchanging an implementation changes what the platform operation does.
//
// An implementation is a `std::function<R(Args...)>` held in a `std::any`; by convention its first
// argument is the receiver (a pointer to the object). `send` calls it with exactly the types it
// was stored with. Unknown classes, unknown selectors and signature mismatches are programming
// errors and stop the program with a clear message.
class Runtime {
public:
    struct Method {
        std::string typeEncoding;
        std::any implementation;
    };

    struct ClassEntry {
        std::string superclass;
        std::map<std::string, Method> methods;
        bool installed = false;  // its platform methods were installed by `ensureClass`
    };

    // The whole state at one moment; tests take one and restore it because the runtime is
    // process-wide.
    class Snapshot {
    public:
        Snapshot() = default;

    private:
        friend class Runtime;
        std::map<std::string, ClassEntry> classes_;
    };

    static Runtime& shared();

    // Registers a class (idempotent). A non-empty superclass is recorded by name and may be
    // registered later; a superclass chain that loops back is a programming error.
    void registerClass(const std::string& name, const std::string& superclass = "");
    bool isClassRegistered(const std::string& name) const;
    // The recorded superclass name (empty for a root class); nullopt for an unknown class.
    std::optional<std::string> superclassOf(const std::string& name) const;
    // Registers the class and runs `installMethods` once: again only after a `restore` to a state
    // from before. A class registered earlier by `registerClass` still gets its methods installed.
    // Platform classes call this on every use. Returns true when it ran `installMethods`.
    bool ensureClass(const std::string& name, const std::string& superclass,
                     const std::function<void(Runtime&)>& installMethods);

    // The method `cls` answers `selector` with, searching the superclasses; nullptr when none.
    // The pointer stays valid until the method is removed by `restore`.
    Method* instanceMethod(const std::string& cls, const std::string& selector);
    bool respondsToSelector(const std::string& cls, const std::string& selector) const;
    // Adds a method to `cls` itself; false when `cls` already has its own method for `selector`
    // (an inherited one does not count).
    bool addMethod(const std::string& cls, const std::string& selector, std::any implementation,
                   std::string typeEncoding);
    // Replaces the implementation of `cls`'s own method, or adds the method when `cls` has none
    // of its own. The type encoding is kept when the method exists already.
    void replaceMethod(const std::string& cls, const std::string& selector,
                       std::any implementation, std::string typeEncoding);
    // Swaps the implementations of two methods (their type encodings stay).
    static void exchangeImplementations(Method* first, Method* second);

    // Arguments must have exactly the stored parameter types: pass a `std::string`, not a literal.
    template <class R, class... Args>
    R send(const std::string& cls, const std::string& selector, Args... args) {
        using Function = std::function<R(Args...)>;
        Function function;
        {
            // The function is copied out, not the `std::any` holding it: an exchange during the
            // call cannot pull it away, and a small one needs no allocation.
            std::lock_guard lock(mutex_);
            const std::any& implementation = requireMethod(cls, selector).implementation;
            const auto* stored = std::any_cast<Function>(&implementation);
            if (stored == nullptr || !*stored) signatureMismatch(cls, selector, implementation.type(), typeid(Function));
            function = *stored;
        }
        return function(std::move(args)...);
    }

    // Adds or replaces `cls`'s own method for `selector`.
    template <class R, class... A>
    void define(const std::string& cls, const std::string& selector,
                std::function<R(A...)> implementation, std::string typeEncoding = "") {
        if (typeEncoding.empty()) typeEncoding = typeName(typeid(R(A...)));
        replaceMethod(cls, selector, std::any(std::move(implementation)), std::move(typeEncoding));
    }
    // The same for a lambda, stored as the `std::function` its call operator deduces to.
    template <class F>
    void define(const std::string& cls, const std::string& selector, F implementation,
                std::string typeEncoding = "") {
        define(cls, selector, std::function(std::move(implementation)), std::move(typeEncoding));
    }

    Snapshot snapshot() const;
    // Puts back the classes and methods of `snapshot`. Methods present in both keep their address,
    // so `Method*` pointers to them stay valid; methods added since are removed.
    void restore(const Snapshot& snapshot);
    // Changes at every `restore`, the only operation that takes classes or methods away: code that
    // registers what it needs can skip the work while the generation it registered in lasts.
    std::uint64_t generation() const { return generation_.load(std::memory_order_acquire); }

    // Readable name of a type, for messages and default type encodings.
    static std::string typeName(const std::type_info& type);

private:
    Runtime() = default;

    ClassEntry& registeredClass(const std::string& cls);
    const Method* findMethod(const std::string& cls, const std::string& selector) const;
    // The method `cls` answers `selector` with; an unknown class or selector stops the program.
    // The caller holds the lock.
    const Method& requireMethod(const std::string& cls, const std::string& selector) const;
    [[noreturn]] static void signatureMismatch(const std::string& cls, const std::string& selector,
                                               const std::type_info& stored,
                                               const std::type_info& sent);

    mutable std::recursive_mutex mutex_;
    std::map<std::string, ClassEntry> classes_;
    std::atomic<std::uint64_t> generation_{1};
};

}  // namespace quil_platform
