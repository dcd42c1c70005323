#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/net/HTTPSession.h"
#include "platform/net/URLRequest.h"
#include "sandbox/server/SandboxServer.h"

using namespace quil_platform;

// Round trips against an in-process sandbox: one through a given path (an HTTPSession, or an
// APICLient) and one through a plain libcurl easy handle, so benchmarks can report their ratio.
class LoopbackBench {
public:
    // Started on first use, on a free loopback port, for the life of the process; its connections
    // stay open however many requests they carry.
    static sandbox::SandboxServer& sandboxServer();
    // GET of the main categories (about 1.5 KB) with the SDK credentials.
    static URLRequest smallReplyRequest();
    // One GET through the session; runs RunLoop::main() until the completion. Returns the status.
    static int sessionRoundTrip(HTTPSession& session, const URLRequest& request);
    // What the plain libcurl GET does with the reply body.
    enum class Body {
        kept,        // appended to a std::string, as the session hands it over
        parsedJson,  // kept, then parsed with nlohmann::json, as a client that decodes it would
    };
    // One GET of the same URL and headers through a reused libcurl easy handle. Returns the status.
    static int plainCurlRoundTrip(const URLRequest& request, Body body = Body::kept);
    // Median nanoseconds of `samples` calls of each, interleaved, each side first in every other
    // pair; prints one line with the ratio candidate / baseline, naming what the baseline does,
    // and returns that ratio.
    static double printMedianRatio(const std::string& label, const std::function<void()>& candidate,
                                   const std::function<void()>& baseline, int samples = 1000,
                                   const std::string& baselineDoes = "plain libcurl");
    // The same where the candidate times itself (returns nanoseconds), to leave set-up and
    // tear-down out of the sample.
    static double printMedianRatioTimed(const std::string& label, const std::function<double()>& timedCandidate,
                                        const std::function<void()>& baseline, int samples,
                                        const std::string& baselineDoes);
    // Nanoseconds `work` takes.
    static double nanosecondsOf(const std::function<void()>& work);
};
