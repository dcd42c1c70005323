#include "sandbox/server/SandboxServer.h"

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "BuildSettings.h"
#include "sandbox/server/AssetFiles.h"
#include "sandbox/server/AuthRoutes.h"
#include "sandbox/server/CarDetailsRoutes.h"
#include "sandbox/server/CarRoutes.h"
#include "sandbox/server/CartRoutes.h"
#include "sandbox/server/CategoryRoutes.h"
#include "sandbox/server/ConnectionDropper.h"
#include "sandbox/server/ConnectionThreads.h"
#include "sandbox/server/FinishingDetailsRoutes.h"
#include "sandbox/server/FinishingPackageRoutes.h"
#include "sandbox/server/FinishingRoutes.h"
#include "sandbox/server/InstallmentRoutes.h"
#include "sandbox/server/MedicalRoutes.h"
#include "sandbox/server/LoopbackHTTPServer.h"
#include "sandbox/server/RouteTable.h"
#include "sandbox/server/SandboxData.h"
#include "sandbox/server/SubCategoryRoutes.h"
#include "sandbox/server/WeddingDetailsRoutes.h"
#include "sandbox/server/WeddingRoutes.h"

#ifndef QUIL_SANDBOX_DATA_DIR
// Fallback for when the build does not define the data directory; a relative path is resolved
// against the working directory.
#define QUIL_SANDBOX_DATA_DIR "sandbox/data"
#endif

namespace sandbox {

namespace {

constexpr std::string_view assetPrefix = "/assets/";

// Strips every leading "/", so "/auth/login" and "auth/login" key the same script queue; "//x"
// becomes "x" and "/" becomes "".
std::string withoutLeadingSlashes(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return std::string(path);
}

// The route groups of the sandbox; a new group of endpoints is one more line here.
std::vector<std::unique_ptr<SandboxRoutes>> makeRouteGroups(const SandboxData& data) {
    // Each constructor reads its files from data and may throw; start() turns any such exception
    // into one runtime_error.
    std::vector<std::unique_ptr<SandboxRoutes>> groups;
    groups.push_back(std::make_unique<AuthRoutes>(data));
    groups.push_back(std::make_unique<CategoryRoutes>(data));
    groups.push_back(std::make_unique<CartRoutes>(data));
    groups.push_back(std::make_unique<SubCategoryRoutes>(data));
    groups.push_back(std::make_unique<InstallmentRoutes>(data));
    groups.push_back(std::make_unique<FinishingPackageRoutes>(data));
    groups.push_back(std::make_unique<FinishingDetailsRoutes>(data));
    groups.push_back(std::make_unique<FinishingRoutes>(data));
    groups.push_back(std::make_unique<CarRoutes>(data));
    groups.push_back(std::make_unique<CarDetailsRoutes>(data));
    groups.push_back(std::make_unique<WeddingRoutes>(data));
    groups.push_back(std::make_unique<MedicalRoutes>(data));
    groups.push_back(std::make_unique<WeddingDetailsRoutes>(data));
    return groups;
}

// Connection details that httplib adds to the request headers; they are skipped so that recorded
// requests hold only the client's headers.
bool isPseudoHeader(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

}  // namespace

class SandboxServer::Impl {
public:
    std::string dataDirectory = defaultDataDirectory();
    // Read only by installHandlers, so a change after start() has no effect.
    std::size_t requestsPerConnection = defaultRequestsPerConnection;
    std::unique_ptr<LoopbackHTTPServer> server;
    std::thread listener;
    // The groups own the state their handlers use, so they live as long as the table.
    std::vector<std::unique_ptr<SandboxRoutes>> routeGroups;
    std::shared_ptr<RouteTable> routes;
    std::unique_ptr<AssetFiles> assets;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable stopping;
    // Lets stop() wake delayed scripted replies early through the stopping condition variable.
    bool stopRequested = false;
    std::map<std::string, std::deque<ScriptedReply>> scripts;
    std::deque<RecordedRequest> recorded;
    std::deque<std::string> assetPaths;

    void installHandlers();
    void dispatch(const httplib::Request& request, httplib::Response& response);
    void serveAPI(const httplib::Request& request, std::string_view rawPath, httplib::Response& response);
    void serveAsset(std::string_view rawPath, httplib::Response& response);
    SandboxRequest recordRequest(const httplib::Request& request, std::string_view rawPath);
    std::optional<ScriptedReply> takeScript(const std::string& path);
    void playScript(const ScriptedReply& script, const httplib::Request& request, httplib::Response& response);
    bool waitOrStop(std::chrono::milliseconds delay);
    static void sendHalfBody(const ScriptedReply& script, httplib::Response& response);
    static void sendInChunks(const ScriptedReply& script, httplib::Response& response);
    static bool hasCredentials(const SandboxRequest& request);
    static void send(const SandboxReply& reply, httplib::Response& response);
};

SandboxServer::SandboxServer() : impl_(std::make_unique<Impl>()) {
    std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the process
}

// stop() joins the listener thread; destroying a std::thread that is still joinable would end the
// process.
SandboxServer::~SandboxServer() { stop(); }

std::string SandboxServer::defaultDataDirectory() { return QUIL_SANDBOX_DATA_DIR; }

void SandboxServer::setDataDirectory(std::string directory) { impl_->dataDirectory = std::move(directory); }

void SandboxServer::setRequestsPerConnection(std::size_t count) { impl_->requestsPerConnection = count; }

int SandboxServer::start(int port) {
    if (impl_->server) return impl_->port;
    // data exists only during this call; the route groups read from it while they are constructed
    // here.
    const SandboxData data(impl_->dataDirectory);
    // The table is built locally and stored only after every group has loaded, so a throwing group
    // leaves impl_->routes unchanged.
    auto routes = std::make_shared<RouteTable>();
    try {
        impl_->routeGroups = makeRouteGroups(data);
        for (const auto& group : impl_->routeGroups) group->addTo(*routes);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("sandbox: cannot load sample data: ") + error.what());
    }
    impl_->routes = std::move(routes);
    impl_->assets = std::make_unique<AssetFiles>(data.directory() + "/assets");
    impl_->server = std::make_unique<LoopbackHTTPServer>();
    impl_->installHandlers();
    const int bound = impl_->server->bindLoopback(port);
    if (bound <= 0) {
        // Resetting server keeps a later start() from taking the early "already started" return,
        // so a retry can bind again.
        impl_->server.reset();
        throw std::runtime_error("sandbox: cannot listen on 127.0.0.1:" + std::to_string(port));
    }
    impl_->port = bound;
    // Shared with the thread, so the wait below also ends if listen_after_bind returns without
    // ever running, rather than spinning forever.
    auto listenerEnded = std::make_shared<std::atomic<bool>>(false);
    // The raw server pointer stays valid because stop() joins this thread before resetting server.
    impl_->listener = std::thread([server = impl_->server.get(), listenerEnded] {
        server->listen_after_bind();
        listenerEnded->store(true);
    });
    // Until the accept loop runs, a stop() would be lost (the server ignores it when not running).
    while (!impl_->server->is_running() && !listenerEnded->load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return bound;
}

void SandboxServer::stop() {
    if (!impl_->server) return;
    {
        std::lock_guard lock(impl_->mutex);
        // The flag is set under the lock so that waitOrStop's predicate sees it; notify_all then
        // wakes every reply still waiting out a script delay, before the server is stopped and the
        // listener joined.
        impl_->stopRequested = true;
    }
    impl_->stopping.notify_all();
    impl_->server->stop();
    ConnectionDropper::dropAll(impl_->port);
    if (impl_->listener.joinable()) impl_->listener.join();
    impl_->server.reset();
}

int SandboxServer::port() const { return impl_->port; }

std::string SandboxServer::baseURL() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + apiBasePath;
}

std::string SandboxServer::assetBaseURL() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + std::string(assetPrefix);
}

// Matched against the raw path below apiBasePath, with the query removed and nothing
// percent-decoded.
void SandboxServer::scriptNextReply(std::string path, ScriptedReply reply) {
    std::lock_guard lock(impl_->mutex);
    impl_->scripts[withoutLeadingSlashes(path)].push_back(std::move(reply));
}

void SandboxServer::clearScripts() {
    std::lock_guard lock(impl_->mutex);
    impl_->scripts.clear();
}

std::vector<RecordedRequest> SandboxServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    return {impl_->recorded.begin(), impl_->recorded.end()};
}

void SandboxServer::clearRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->recorded.clear();
    impl_->assetPaths.clear();
}

std::vector<std::string> SandboxServer::assetRequests() const {
    std::lock_guard lock(impl_->mutex);
    return {impl_->assetPaths.begin(), impl_->assetPaths.end()};
}

// One catch-all handler for each method, so that RouteTable and dispatch, not httplib, choose
// between 404 and 405.
void SandboxServer::Impl::installHandlers() {
    auto handler = [this](const httplib::Request& request, httplib::Response& response) { dispatch(request, response); };
    server->Get(".*", handler);
    server->Post(".*", handler);
    server->Put(".*", handler);
    server->Patch(".*", handler);
    server->Delete(".*", handler);
    server->set_keep_alive_timeout(2);
    server->set_keep_alive_max_count(requestsPerConnection);
    server->set_tcp_nodelay(true);  // headers and body go out in separate writes
    // The factory replaces httplib's default thread pool with ConnectionThreads for the
    // connections this server accepts.
    server->new_task_queue = [] { return new ConnectionThreads(); };
}

void SandboxServer::Impl::dispatch(const httplib::Request& request, httplib::Response& response) {
    const std::string_view target = request.target;
    // The query is cut off before routing: "/sdk/api/v1/x?a=1" routes on "/sdk/api/v1/x".
    const std::string_view rawPath = target.substr(0, target.find('?'));
    const std::string_view base = apiBasePath;
    if (rawPath.starts_with(assetPrefix)) {
        serveAsset(rawPath.substr(assetPrefix.size()), response);
    } else if (rawPath.starts_with(base) && (rawPath.size() == base.size() || rawPath[base.size()] == '/')) {
        serveAPI(request, rawPath.substr(base.size()), response);
    } else {
        send(SandboxReply::failure(404, "Not found"), response);
    }
}

SandboxRequest SandboxServer::Impl::recordRequest(const httplib::Request& request, std::string_view rawPath) {
    SandboxRequest received;
    received.method = request.method;
    // The bare base path records as "/"; every other path keeps its leading slash.
    received.path = rawPath.empty() ? "/" : std::string(rawPath);
    const auto question = request.target.find('?');
    if (question != std::string::npos) received.query = request.target.substr(question + 1);
    for (const auto& [name, value] : request.headers)
        if (!isPseudoHeader(name)) received.headers.emplace_back(name, value);
    received.body = request.body;
    std::lock_guard lock(mutex);
    recorded.push_back(received);
    // Trimming after each push keeps the record at maximumRecordedRequests, dropping the oldest
    // entry first.
    if (recorded.size() > maximumRecordedRequests) recorded.pop_front();
    return received;
}

void SandboxServer::Impl::serveAPI(const httplib::Request& request, std::string_view rawPath,
                                   httplib::Response& response) {
    // Every API request is recorded before scripts or routing are applied, so 404s, 405s and 401s
    // also appear in requests().
    SandboxRequest received = recordRequest(request, rawPath);
    // Scripts are checked before the route table and the credential check, so a script can answer
    // a path that has no route.
    if (const auto script = takeScript(withoutLeadingSlashes(received.path))) {
        playScript(*script, request, response);
        return;
    }
    auto match = routes->find(received.method, received.path);
    if (!match) {
        // A path known under another method answers 405; an unknown path answers 404.
        const bool otherMethod = routes->hasPath(received.path);
        send(otherMethod ? SandboxReply::failure(405, "Method not allowed") : SandboxReply::failure(404, "Not found"),
             response);
        return;
    }
    // Missing credentials get an empty-bodied 401 before the handler runs.
    if (match->route->access == RouteTable::Access::credentials && !hasCredentials(received)) {
        send(SandboxReply::empty(401), response);
        return;
    }
    // Parameters are filled only after the match, so the recorded copy holds none.
    received.pathParameters = std::move(match->parameters);
    send(match->route->handler(received), response);
}

void SandboxServer::Impl::serveAsset(std::string_view rawPath, httplib::Response& response) {
    {
        std::lock_guard lock(mutex);
        // Asset paths are recorded even when the file is missing, and they are capped like API
        // records.
        assetPaths.emplace_back(rawPath);
        if (assetPaths.size() > maximumRecordedRequests) assetPaths.pop_front();
    }
    if (auto file = assets->load(rawPath))
        response.set_content(file->content, file->contentType.c_str());
    else
        send(SandboxReply::failure(404, "Not found"), response);
}

bool SandboxServer::Impl::hasCredentials(const SandboxRequest& request) {
    return request.header("Authorization") == QUIL_SDK_AUTHORIZATION_VALUE &&
           request.header("SDK-Secret") == QUIL_SDK_SECRET_VALUE;
}

std::optional<ScriptedReply> SandboxServer::Impl::takeScript(const std::string& path) {
    std::lock_guard lock(mutex);
    const auto it = scripts.find(path);
    // A queue that has been emptied stays in the map but counts as no script.
    if (it == scripts.end() || it->second.empty()) return std::nullopt;
    // Moving the front out and popping it under one lock gives each script to exactly one request,
    // even with concurrent connections.
    ScriptedReply script = std::move(it->second.front());
    it->second.pop_front();
    return script;
}

// Returns true after the full delay, and false as soon as stopRequested is set, including when it
// was already set.
bool SandboxServer::Impl::waitOrStop(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex);
    return !stopping.wait_for(lock, delay, [this] { return stopRequested; });
}

void SandboxServer::Impl::playScript(const ScriptedReply& script, const httplib::Request& request,
                                     httplib::Response& response) {
    // A delay that stop() interrupts drops the connection instead of sending a reply.
    const bool stopped = script.delay.count() > 0 && !waitOrStop(script.delay);
    if (stopped || script.dropConnection) {
        ConnectionDropper::drop(request.local_port, request.remote_port);
        return;
    }
    response.status = script.status;
    for (const auto& [name, value] : script.headers) response.set_header(name, value);
    // dropMidBody wins over chunked when both are set; the headers set above apply in every case.
    if (script.dropMidBody)
        sendHalfBody(script, response);
    else if (script.chunked)
        sendInChunks(script, response);
    else
        response.set_content(script.body, script.contentType.c_str());
}

void SandboxServer::Impl::sendHalfBody(const ScriptedReply& script, httplib::Response& response) {
    // At least two bytes, so that half of them is something and not everything.
    const auto body = std::make_shared<std::string>(script.body.size() >= 2 ? script.body : R"({"status": true})");
    // Content-Length announces the full size while the provider writes only half: a 10-byte body
    // announces 10 and sends 5.
    response.set_content_provider(body->size(), script.contentType,
                                  [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body->data(), body->size() / 2);
                                      return false;  // ends the connection before the rest
                                  });
}

void SandboxServer::Impl::sendInChunks(const ScriptedReply& script, httplib::Response& response) {
    const auto body = std::make_shared<std::string>(script.body);
    response.set_chunked_content_provider(script.contentType, [body](std::size_t offset, httplib::DataSink& sink) {
        // Up to 64 KiB per call: a 150 KiB body goes out as 64, 64 and 22 KiB, then done().
        const std::size_t chunk = std::min<std::size_t>(body->size() - offset, 64 * 1024);
        if (chunk > 0) sink.write(body->data() + offset, chunk);
        if (offset + chunk >= body->size()) sink.done();
        return true;
    });
}

// Empty replies get only the status, with no Content-Type and no body.
void SandboxServer::Impl::send(const SandboxReply& reply, httplib::Response& response) {
    response.status = reply.status;
    if (!reply.body.empty() || !reply.contentType.empty()) response.set_content(reply.body, reply.contentType.c_str());
}

}  // namespace sandbox
