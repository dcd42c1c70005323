/*
 * Loads remote images into image views through one process-wide `Engine`, which holds an HTTP
 * session and a shared `LoaderState`. `load` registers a `PendingLoad` under a new id and tags the
 * view with a `LoadTicket`. It then either posts the result to the main run loop, for a missing
 * URL or a cache hit, or starts a data task. Responses pass through `LoaderState::finish`, which
 * checks, decodes and caches the image, and then through `deliver`, which ignores loads that were
 * cancelled, clears the view's ticket, sets the image and runs the completion. Callbacks hold the
 * state only weakly.
 */
#include "platform/widgets/RemoteImageLoader.h"

#include "platform/foundation/RunLoop.h"
#include "platform/net/HTTPSession.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>

namespace quil_platform {

namespace {

using LoadId = std::uint64_t;

// Which load an image view waits for, attached to the view.
struct LoadTicket {
    LoadId id;
};
// Only this variable's address is used, as the key for the associated object; its value is never
// read.
const char loadTicketKey = 0;

struct PendingLoad {
    std::weak_ptr<UIImageView> view;
    RemoteImageLoader::Completion completion;
    // Empty until the data task starts, and it stays empty for loads that end through `post`.
    std::optional<HTTPSession::TaskId> task;
};

// Decoded images by URL, least recently used first out once the pixel bytes pass the limit.
class ImageCache {
public:
    std::shared_ptr<UIImage> find(const std::string& url) {
        auto it = entries_.find(url);
        if (it == entries_.end()) return nullptr;
        // Moving the node to the back marks the entry as most recently used; `splice` keeps the
        // iterators stored in the entries valid.
        order_.splice(order_.end(), order_, it->second.position);
        return it->second.image;
    }

    void insert(const std::string& url, std::shared_ptr<UIImage> image) {
        // Removing the old entry first keeps an image that replaces another from counting its cost
        // twice.
        erase(url);
        const std::size_t cost = costOf(*image);
        // An image costing more than the whole limit is not cached, and any earlier entry for the
        // URL has already been removed.
        if (cost > RemoteImageLoader::cacheCostLimit) return;
        order_.push_back(url);
        entries_.emplace(url, Entry{std::move(image), cost, std::prev(order_.end())});
        totalCost_ += cost;
        while (totalCost_ > RemoteImageLoader::cacheCostLimit) erase(order_.front());
    }

    void clear() {
        entries_.clear();
        order_.clear();
        totalCost_ = 0;
    }

private:
    struct Entry {
        std::shared_ptr<UIImage> image;
        std::size_t cost;
        std::list<std::string>::iterator position;
    };

    // The most the image can hold: its encoded bytes, plus its pixels if it may ever decode them.
    static std::size_t costOf(const UIImage& image) {
        const auto& bitmap = image.cgImage();
        if (!bitmap) return 1;
        // Counts four bytes per pixel; for example, a 100x50 bitmap counts 20000 bytes. Those
        // bytes are added only when they stay within `maximumDecodedBytes`, and the final +1 gives
        // every entry a cost of at least 1.
        const std::size_t pixels = static_cast<std::size_t>(bitmap->width()) * static_cast<std::size_t>(bitmap->height()) * 4;
        return bitmap->encodedSize() + (pixels <= CGImage::maximumDecodedBytes ? pixels : 0) + 1;
    }

    void erase(const std::string& url) {
        auto it = entries_.find(url);
        if (it == entries_.end()) return;
        totalCost_ -= it->second.cost;
        // The stored list position lets the entry be removed from the order without searching the
        // list.
        order_.erase(it->second.position);
        entries_.erase(it);
    }

    std::map<std::string, Entry> entries_;
    std::list<std::string> order_;
    std::size_t totalCost_ = 0;
};

// What the completions of the session and of posted tasks reach, held weakly by them so a late
// task after the loader is gone does nothing.
struct LoaderState {
    std::map<LoadId, PendingLoad> loads;
    ImageCache cache;
    LoadId nextId = 1;

    // Ends the load `id` unless it was cancelled meanwhile.
    void deliver(LoadId id, std::shared_ptr<UIImage> image, std::optional<ImageLoadError> error) {
        auto it = loads.find(id);
        if (it == loads.end()) return;
        // The entry is moved out and erased before the completion runs, so the completion can
        // start or cancel loads without touching it.
        PendingLoad load = std::move(it->second);
        loads.erase(it);
        auto view = load.view.lock();
        if (!view) return;
        auto ticket = view->associatedObjectAs<LoadTicket>(&loadTicketKey);
        // The ticket is cleared only if the view still waits for this load; a ticket from a newer
        // load stays in place.
        if (ticket && ticket->id == id) view->setAssociatedObject(&loadTicketKey, nullptr);
        if (image) view->setImage(image);
        if (load.completion) load.completion(std::move(image), std::move(error));
    }

    void finish(LoadId id, const std::string& url, const DataResponse& response) {
        // A load cancelled in the meantime ignores its response, and nothing is cached for it.
        if (loads.count(id) == 0) return;
        if (response.error) return deliver(id, nullptr, ImageLoadError::transport(*response.error));
        if (!response.statusCode)
            return deliver(id, nullptr, ImageLoadError::transport(NetworkError(NetworkError::Kind::invalidResponse)));
        // Statuses from 200 to 399 count as success; for example, a 404 fails with
        // `httpStatus(404)`.
        if (*response.statusCode < 200 || *response.statusCode > 399)
            return deliver(id, nullptr, ImageLoadError::httpStatus(*response.statusCode));
        auto image = UIImage::fromData(response.body);
        if (!image) return deliver(id, nullptr, ImageLoadError::notAnImage());
        // The image is cached before delivery, so a completion that calls `cachedImage` for this
        // URL already finds it.
        cache.insert(url, image);
        deliver(id, std::move(image), std::nullopt);
    }
};

}  // namespace

class RemoteImageLoader::Engine {
public:
    Engine() : session_(RunLoop::main()), state_(std::make_shared<LoaderState>()) {}

    void load(const std::shared_ptr<UIImageView>& view, const std::optional<URL>& url, Completion completion) {
        if (!view) return;
        // Cancelling first means the view's older load never runs its completion.
        cancel(*view);
        const LoadId id = state_->nextId++;
        state_->loads[id] = PendingLoad{view, std::move(completion), std::nullopt};
        // The ticket is attached before the early returns, so `cancelLoad` can stop a load with a
        // missing URL or a cache hit too.
        view->setAssociatedObject(&loadTicketKey, std::make_shared<LoadTicket>(LoadTicket{id}));
        if (!url) return post(id, nullptr, ImageLoadError::invalidURL());
        std::string cacheKey = url->absoluteString();
        // A cached image is still posted to the run loop, so the completion never runs inside
        // `load`.
        if (auto cached = state_->cache.find(cacheKey)) return post(id, std::move(cached), std::nullopt);
        URLRequest request(*url);
        request.timeoutInterval = timeout_;
        std::weak_ptr<LoaderState> weakState = state_;
        // The task id is stored so that `cancel` can stop the transfer.
        state_->loads[id].task = session_.dataTask(
            std::move(request), [weakState, id, cacheKey = std::move(cacheKey)](DataResponse response) {
                // If the state is gone, the response is ignored.
                if (auto state = weakState.lock()) state->finish(id, cacheKey, response);
            });
    }

    void cancel(UIImageView& view) {
        auto ticket = view.associatedObjectAs<LoadTicket>(&loadTicketKey);
        if (!ticket) return;
        // The ticket is removed even when its load has already ended.
        view.setAssociatedObject(&loadTicketKey, nullptr);
        auto it = state_->loads.find(ticket->id);
        if (it == state_->loads.end()) return;
        const auto task = it->second.task;
        state_->loads.erase(it);
        // The entry is erased before the transfer is cancelled, so a response that still arrives
        // finds no load and is ignored.
        if (task) session_.cancel(*task);
    }

    std::size_t loadsInFlight() const { return state_->loads.size(); }
    ImageCache& cache() { return state_->cache; }
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

private:
    // Ends a load without a transfer, later, on the run loop.
    void post(LoadId id, std::shared_ptr<UIImage> image, std::optional<ImageLoadError> error) {
        std::weak_ptr<LoaderState> weakState = state_;
        RunLoop::main().post([weakState, id, image = std::move(image), error = std::move(error)]() mutable {
            if (auto state = weakState.lock()) state->deliver(id, std::move(image), std::move(error));
        });
    }

    HTTPSession session_;
    std::shared_ptr<LoaderState> state_;
    std::chrono::milliseconds timeout_ = defaultTimeout;
};

RemoteImageLoader::Engine& RemoteImageLoader::engine() {
    // The engine is created on first use and is shared by all the static methods.
    static Engine instance;
    return instance;
}

void RemoteImageLoader::load(const std::shared_ptr<UIImageView>& imageView, const std::optional<URL>& url,
                             Completion completion) {
    engine().load(imageView, url, std::move(completion));
}

void RemoteImageLoader::cancelLoad(UIImageView& imageView) { engine().cancel(imageView); }

std::size_t RemoteImageLoader::loadsInFlight() { return engine().loadsInFlight(); }

std::shared_ptr<UIImage> RemoteImageLoader::cachedImage(const URL& url) {
    return engine().cache().find(url.absoluteString());
}

void RemoteImageLoader::clearCache() { engine().cache().clear(); }

void RemoteImageLoader::setTimeout(std::chrono::milliseconds timeout) { engine().setTimeout(timeout); }

}  // namespace quil_platform
