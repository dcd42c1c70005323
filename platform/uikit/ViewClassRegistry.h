#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace quil_platform {

class UIView;

// The view classes that layout files may name, each with the function that creates an instance.
// The shared registry starts with the platform's own classes; the library adds its classes
// (screens' custom views, cells) before their layout files are loaded. A later registration of a
// name replaces the earlier one.
class ViewClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<UIView>()>;

    // The registry the layout loader uses, filled with the platform's classes on first use.
    static ViewClassRegistry& shared();

    ViewClassRegistry() = default;
    ViewClassRegistry(const ViewClassRegistry&) = delete;
    ViewClassRegistry& operator=(const ViewClassRegistry&) = delete;

    void add(const std::string& className, Factory factory);
    bool contains(const std::string& className) const;
    // A new instance of the class; nullptr for an unknown class or a factory that made nothing.
    std::shared_ptr<UIView> make(const std::string& className) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, Factory> factories_;
};

}  // namespace quil_platform
