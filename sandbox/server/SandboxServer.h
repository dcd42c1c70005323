#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "sandbox/server/RecordedRequest.h"
#include "sandbox/server/ScriptedReply.h"

namespace sandbox {

// The SDK's sandbox server on 127.0.0.1: every endpoint with sample data, the credential check,
// the asset files, scripted replies for tests and a record of the requests received. It serves
// from its own threads; everything here may be called from any thread.
class SandboxServer {
public:
    static constexpr const char* apiBasePath = "/sdk/api/v1";

    SandboxServer();
    ~SandboxServer();
    SandboxServer(const SandboxServer&) = delete;
    SandboxServer& operator=(const SandboxServer&) = delete;

    // The source tree's sandbox/data, where the sample data and its images lie unless set otherwise.
    static std::string defaultDataDirectory();
    // Before start(): the sample data directory (default: defaultDataDirectory()).
    void setDataDirectory(std::string directory);
    // Before start(): how many requests one connection serves before the server closes it. The
    // default, 5, makes clients reconnect now and then, as a server that limits its connections
    // does; a benchmark raises it so that the connections its clients keep stay open.
    static constexpr std::size_t defaultRequestsPerConnection = 5;
    void setRequestsPerConnection(std::size_t count);
    // Listens (port 0: a free port) and returns the port once connections are accepted.
    // Throws std::runtime_error when the port cannot be bound or the sample data cannot be read.
    int start(int port = 0);
    void stop();
    int port() const;

    std::string baseURL() const;       // "http://127.0.0.1:<port>/sdk/api/v1"
    std::string assetBaseURL() const;  // "http://127.0.0.1:<port>/assets/"

    // The next request to `path` (below the API base; a leading "/" does not matter) gets this
    // reply instead of the normal one, bypassing the credential check. Several queue up.
    void scriptNextReply(std::string path, ScriptedReply reply);
    // Forgets every scripted reply not played yet.
    void clearScripts();
    // The latest requests received, oldest first: at most `maximumRecordedRequests`, so a
    // long-running sandbox (the demo's) does not grow without bound.
    static constexpr std::size_t maximumRecordedRequests = 256;
    std::vector<RecordedRequest> requests() const;
    void clearRequests();
    // Raw paths (below "/assets/") of the latest asset requests received, as many as above.
    std::vector<std::string> assetRequests() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sandbox
