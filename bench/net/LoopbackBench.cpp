#include "bench/net/LoopbackBench.h"

#include <curl/curl.h>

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

std::size_t discardBody(char*, std::size_t size, std::size_t count, void*) { return size * count; }

double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double nanosecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

sandbox::SandboxServer& LoopbackBench::sandboxServer() {
    static sandbox::SandboxServer* server = [] {
        auto* started = new sandbox::SandboxServer();  // lives until the process ends
        started->start();
        return started;
    }();
    return *server;
}

URLRequest LoopbackBench::smallReplyRequest() {
    URLRequest request(URL::parse(sandboxServer().baseURL())->appendingPathComponent("QuilCategories/main-categories"));
    request.setValue("v3", "AppVersion");
    request.setValue(QUIL_SDK_AUTHORIZATION_VALUE, "Authorization");
    request.setValue(QUIL_SDK_SECRET_VALUE, "SDK-Secret");
    return request;
}

int LoopbackBench::sessionRoundTrip(HTTPSession& session, const URLRequest& request) {
    std::optional<int> status;
    session.dataTask(request, [&status](DataResponse response) { status = response.statusCode.value_or(0); });
    RunLoop::main().runUntil([&status] { return status.has_value(); }, std::chrono::seconds(10));
    return status.value_or(0);
}

int LoopbackBench::plainCurlRoundTrip(const URLRequest& request) {
    static CURL* easy = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_easy_init();
    }();
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers()) headers = curl_slist_append(headers, (name + ": " + value).c_str());
    curl_easy_setopt(easy, CURLOPT_URL, request.url.absoluteString().c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &discardBody);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1");
    long status = 0;
    if (curl_easy_perform(easy) == CURLE_OK) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);
    return static_cast<int>(status);
}

double LoopbackBench::printMedianRatio(const std::string& label, const std::function<void()>& candidate,
                                       const std::function<void()>& baseline, int samples) {
    std::vector<double> candidateTimes;
    std::vector<double> baselineTimes;
    for (int i = 0; i < samples; ++i) {
        candidateTimes.push_back(nanosecondsOf(candidate));
        baselineTimes.push_back(nanosecondsOf(baseline));
    }
    const double candidateMedian = medianOf(candidateTimes);
    const double baselineMedian = medianOf(baselineTimes);
    const double ratio = baselineMedian > 0 ? candidateMedian / baselineMedian : 0.0;
    std::printf("%s: median %.1f us vs plain libcurl %.1f us, ratio %.2f (%d samples each)\n", label.c_str(),
                candidateMedian / 1000.0, baselineMedian / 1000.0, ratio, samples);
    return ratio;
}
