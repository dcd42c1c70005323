/*
 * Times one GET against a sandbox server shared by the whole process, in two ways. One way sends
 * it through a caller's HTTPSession and drains RunLoop::main(). The other sends it through a
 * single libcurl easy handle that is reused on every call. The request is built from the server's
 * base URL, so the first call to smallReplyRequest starts the server. printMedianRatio wraps its
 * candidate in nanosecondsOf and hands it to printMedianRatioTimed. That function interleaves the
 * samples, takes each side's median with medianOf, and prints and returns their ratio.
 */
#include "bench/net/LoopbackBench.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "BuildSettings.h"
#include "platform/foundation/RunLoop.h"

using namespace quil_platform;

namespace {

// This is libcurl's write callback. Returning size * count tells libcurl that every byte was
// taken; any smaller count would make libcurl end the transfer with a write error.
std::size_t keepBody(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// The vector is taken by value, so sorting leaves the caller's samples alone. With an even count
// it takes the upper middle value: [1, 2, 3, 4] gives index 2, which is 3. An empty vector gives
// 0.0.
double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

}  // namespace

// steady_clock never goes backwards, so a wall-clock change cannot make a sample negative.
// Everything `work` does counts, including any set-up it carries.
double LoopbackBench::nanosecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

sandbox::SandboxServer& LoopbackBench::sandboxServer() {
    // The lambda runs only on the first call; C++ makes that first initialisation of a static
    // local happen once. Every later call returns the same server.
    static sandbox::SandboxServer* server = [] {
        auto* started = new sandbox::SandboxServer();  // lives until the process ends
        // Both sides keep their connections open, as against a server that lets them.
        started->setRequestsPerConnection(1'000'000);
        // The server is started before it is handed out, so any caller can build URLs from its
        // base URL straight away.
        started->start();
        return started;
    }();
    return *server;
}

URLRequest LoopbackBench::smallReplyRequest() {
    // The path is appended to the server's base URL, so the request follows whatever loopback port
    // the server got.
    URLRequest request(URL::parse(sandboxServer().baseURL())->appendingPathComponent("QuilCategories/main-categories"));
    // setValue takes the value first and the header name second. The credentials come from
    // build-time macros.
    request.setValue("v3", "AppVersion");
    request.setValue(QUIL_SDK_AUTHORIZATION_VALUE, "Authorization");
    request.setValue(QUIL_SDK_SECRET_VALUE, "SDK-Secret");
    return request;
}

int LoopbackBench::sessionRoundTrip(HTTPSession& session, const URLRequest& request) {
    // The completion writes to this local through the reference it captures. A reply with no
    // status code is stored as 0, so it still ends the wait.
    std::optional<int> status;
    session.dataTask(request, [&status](DataResponse response) { status = response.statusCode.value_or(0); });
    // This drives the run loop until the completion has run or 10 seconds have passed. On a
    // timeout, status stays empty and the function returns 0.
    RunLoop::main().runUntil([&status] { return status.has_value(); }, std::chrono::seconds(10));
    return status.value_or(0);
}

int LoopbackBench::plainCurlRoundTrip(const URLRequest& request, Body body) {
    // One easy handle, made on the first call after curl_global_init, serves every call. libcurl
    // keeps the handle's connection open between transfers, matching the server's long-lived
    // connections.
    static CURL* easy = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_easy_init();
    }();
    curl_slist* headers = nullptr;
    // The header list is rebuilt on every call from the request's headers, each as "Name: value".
    for (const auto& [name, value] : request.headers()) headers = curl_slist_append(headers, (name + ": " + value).c_str());
    curl_easy_setopt(easy, CURLOPT_URL, request.url.absoluteString().c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    std::string received;
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &keepBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
    // A proxy set in the environment is not used for the loopback address.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1");
    long status = 0;
    // status stays 0 when the transfer fails.
    if (curl_easy_perform(easy) == CURLE_OK) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // The list is detached from the handle before it is freed, so the reused handle holds no
    // pointer to freed memory on the next call.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);
    if (body == Body::parsedJson) {
        // The parse runs without exceptions. With parsedJson, a body that does not parse returns 0
        // whatever the status was.
        const auto document = nlohmann::json::parse(received, nullptr, /*allow_exceptions*/ false);
        if (document.is_discarded()) return 0;
    }
    return static_cast<int>(status);
}

double LoopbackBench::printMedianRatio(const std::string& label, const std::function<void()>& candidate,
                                       const std::function<void()>& baseline, int samples,
                                       const std::string& baselineDoes) {
    // Wrapping the candidate in nanosecondsOf lets both entry points share a single sampling loop.
    return printMedianRatioTimed(
        label, [&candidate] { return nanosecondsOf(candidate); }, baseline, samples, baselineDoes);
}

double LoopbackBench::printMedianRatioTimed(const std::string& label, const std::function<double()>& timedCandidate,
                                            const std::function<void()>& baseline, int samples,
                                            const std::string& baselineDoes) {
    std::vector<double> candidateTimes;
    std::vector<double> baselineTimes;
    // Each side goes first in every other pair, so neither always finds the caches the other left.
    for (int i = 0; i < samples; ++i) {
        if (i % 2 == 0) candidateTimes.push_back(timedCandidate());
        baselineTimes.push_back(nanosecondsOf(baseline));
        if (i % 2 == 1) candidateTimes.push_back(timedCandidate());
    }
    const double candidateMedian = medianOf(candidateTimes);
    const double baselineMedian = medianOf(baselineTimes);
    // A ratio above 1 means the candidate is slower. A zero baseline median, as with no samples,
    // gives 0 rather than a division by zero.
    const double ratio = baselineMedian > 0 ? candidateMedian / baselineMedian : 0.0;
    // Medians are kept in nanoseconds and divided by 1000 here to print microseconds.
    std::printf("%s: median %.1f us vs %s %.1f us, ratio %.2f (%d samples each, each side first in half the pairs)\n",
                label.c_str(), candidateMedian / 1000.0, baselineDoes.c_str(), baselineMedian / 1000.0, ratio, samples);
    return ratio;
}
