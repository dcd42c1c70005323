#pragma once

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/ProgrammingError.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quil_platform {

// The registrations and the waiting views of a table or collection: per reuse identifier, the
// function that makes a new view and the views that left the screen and wait to be reused.
template <class View>
class ReuseQueue {
public:
    using Factory = std::function<std::shared_ptr<View>()>;

    // A factory loading the layout file `layoutName` with no owner: its root object must be a `View`
    // (named `expectedClass` in the message when it is not); its outlets bind to itself. The file is
    // read and parsed once, when the first view is made.
    static Factory layoutFileFactory(const std::string& layoutName, const std::shared_ptr<Bundle>& bundle,
                                     const std::string& expectedClass) {
        return [layoutName, build = LayoutLoader::builder(layoutName, bundle), expectedClass]() -> std::shared_ptr<View> {
            auto view = std::dynamic_pointer_cast<View>(build(nullptr));
            if (!view) {
                programmingError("the layout file \"" + layoutName + "\" does not have a " + expectedClass +
                                 " at its root");
            }
            return view;
        };
    }

    // A later registration of the identifier replaces the factory; waiting views stay.
    void registerFactory(const std::string& identifier, Factory factory) {
        factories_[identifier] = std::move(factory);
    }
    bool isRegistered(const std::string& identifier) const { return factories_.count(identifier) != 0; }

    // The view that left the screen last, else a new one (`reused` tells which); nullptr when the
    // identifier is not registered or the factory made nothing.
    std::shared_ptr<View> dequeue(const std::string& identifier, bool& reused) {
        reused = false;
        auto waiting = waiting_.find(identifier);
        if (waiting != waiting_.end() && !waiting->second.empty()) {
            auto view = std::move(waiting->second.back());
            waiting->second.pop_back();
            reused = true;
            return view;
        }
        auto factory = factories_.find(identifier);
        if (factory == factories_.end() || !factory->second) return nullptr;
        const Factory make = factory->second;  // the factory may register further identifiers
        return make();
    }

    // What a table or collection hands its data source: the view waiting under `queueKey` made
    // ready for reuse, else a new one, marked with `identifier`. An unregistered key is a
    // programming error, stopping the program with `failure`.
    std::shared_ptr<View> dequeueForUse(const std::string& queueKey, const std::string& identifier,
                                        const std::string& failure) {
        bool reused = false;
        auto view = dequeue(queueKey, reused);
        if (!view) programmingError(failure);
        view->setReuseIdentifier(identifier);
        if (reused) view->prepareForReuse();
        return view;
    }

    // Keeps `view` for reuse under `identifier`; a view of an unregistered identifier is dropped.
    void enqueue(const std::string& identifier, std::shared_ptr<View> view) {
        if (!view || !isRegistered(identifier)) return;
        waiting_[identifier].push_back(std::move(view));
    }

    std::size_t waitingCount(const std::string& identifier) const {
        auto waiting = waiting_.find(identifier);
        return waiting == waiting_.end() ? 0 : waiting->second.size();
    }

private:
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::vector<std::shared_ptr<View>>> waiting_;
};

}  // namespace quil_platform
