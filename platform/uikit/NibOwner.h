#pragma once

#include "platform/uikit/ActionTarget.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace quil_platform {

class NSLayoutConstraint;
class UIView;

// An object that a layout file connects to: outlets bound by name, actions by name, and the
// owner reference that tables and collections take as data source and delegate. View
// controllers and cells are owners; their outlets are weak references to the loaded views.
class NibOwner : public ActionTarget {
public:
    ~NibOwner() override = default;

    // The class name that error messages use.
    virtual std::string ownerClassName() const = 0;
    // The owner as a shared object, so views can hold it weakly (data source, delegate, target).
    virtual std::shared_ptr<NibOwner> sharedOwner() = 0;

    bool hasOutlet(const std::string& name) const {
        return outlets_.count(name) != 0 || constraintOutlets_.count(name) != 0;
    }
    // Binds `view` to the outlet `name`; false when there is no such outlet or the view has the
    // wrong class.
    bool connectOutlet(const std::string& name, const std::shared_ptr<UIView>& view);
    // Binds a layout file's constraint to the outlet `name`; false when there is no such
    // constraint outlet.
    bool connectOutlet(const std::string& name, const std::shared_ptr<NSLayoutConstraint>& constraint);

    // A view's `connectToOwner` for one role: hands `owner` to `adopt` as a `Protocol`; false when
    // the owner does not adopt that protocol.
    template <class Protocol, class Adopt>
    static bool connectAs(const std::shared_ptr<NibOwner>& owner, Adopt adopt) {
        auto adopter = std::dynamic_pointer_cast<Protocol>(owner);
        if (!adopter) return false;
        adopt(adopter);
        return true;
    }

protected:
    // Declares the outlet `name` bound to `slot`; the view must be a `T`.
    template <typename T>
    void declareOutlet(const std::string& name, std::weak_ptr<T>& slot) {
        outlets_[name] = [&slot](const std::shared_ptr<UIView>& view) {
            auto typed = std::dynamic_pointer_cast<T>(view);
            if (!typed) return false;
            slot = typed;
            return true;
        };
    }

    // Declares the outlet `name` for a constraint (the view it sizes owns it).
    void declareOutlet(const std::string& name, std::weak_ptr<NSLayoutConstraint>& slot) {
        constraintOutlets_[name] = &slot;
    }

private:
    std::map<std::string, std::function<bool(const std::shared_ptr<UIView>&)>> outlets_;
    std::map<std::string, std::weak_ptr<NSLayoutConstraint>*> constraintOutlets_;
};

}  // namespace quil_platform
