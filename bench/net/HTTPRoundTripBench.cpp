// Round trip of a small GET from the in-process sandbox: HTTPSession (curl multi driven by the
// run loop, completion posted as a task) against a plain libcurl easy-handle GET of the same URL
// that keeps the body in a string, as the session hands it over.

#include <benchmark/benchmark.h>

#include "bench/net/LoopbackBench.h"
#include "platform/foundation/RunLoop.h"

using namespace quil_platform;

namespace {

void BM_HTTPSessionGet(benchmark::State& state) {
    HTTPSession session(RunLoop::main());
    const URLRequest request = LoopbackBench::smallReplyRequest();
    for (auto _ : state) {
        if (LoopbackBench::sessionRoundTrip(session, request) != 200) state.SkipWithError("no 200 reply");
    }
}
BENCHMARK(BM_HTTPSessionGet)->Unit(benchmark::kMicrosecond);

void BM_PlainCurlEasyGet(benchmark::State& state) {
    const URLRequest request = LoopbackBench::smallReplyRequest();
    for (auto _ : state) {
        if (LoopbackBench::plainCurlRoundTrip(request) != 200) state.SkipWithError("no 200 reply");
    }
}
BENCHMARK(BM_PlainCurlEasyGet)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    HTTPSession session(RunLoop::main());
    const URLRequest request = LoopbackBench::smallReplyRequest();
    LoopbackBench::printMedianRatio(
        "HTTPSession GET", [&] { LoopbackBench::sessionRoundTrip(session, request); },
        [&] { LoopbackBench::plainCurlRoundTrip(request); }, 1000, "libcurl GET keeping the body");
    return 0;
}
