// The HTTP client against plain libcurl, and the strict decoding against parsing alone:
//   executeQuery round trip (main categories from the in-process sandbox, decoded into a model),
//   with the client's log lines formatted and with logging off,
//     vs a plain libcurl easy GET of the same URL and headers that keeps the body and parses it
//     with nlohmann::json                                               target median ratio <= 1.05
//   a 1,000-element paged reply decoded with the field tables
//     vs nlohmann::json::parse of the same text                        target median ratio <= 1.6
//   the reply handler alone on the 2 KB main-categories reply (log lines formatted, not written),
//     and the JSON parse alone of the same body, to show what the handler adds to the parse

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench/net/LoopbackBench.h"
#include "platform/foundation/Console.h"
#include "platform/foundation/RunLoop.h"
#include "platform/net/HTTPSession.h"
#include "platform/net/ParameterEncoding.h"
#include "platform/net/Reachability.h"
#include "quil/core/APICLient.h"
#include "quil/core/APIConstants.h"
#include "quil/core/enums/ContactType.h"
#include "quil/core/enums/MainCategoriesEnum.h"
#include "quil/core/json/FieldTable.h"
#include "quil/core/json/JsonDocument.h"
#include "quil/core/records/ServiceBranch.h"
#include "quil/core/records/ServiceContacts.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace quil_platform;

namespace quil {

// A main category as the services reply carries it. Its fields() table maps each JSON member name
// to the member it fills, and that mapping drives JsonCoding::decode and the client's reply
// handling for this type.
struct BenchCategory {
    std::int64_t id = 0;
    std::string name;
    std::optional<std::string> description;
    MainCategoriesEnum type = MainCategoriesEnum::Health;
    std::optional<std::string> imageUrl;
    std::optional<bool> isFeatured;

    // The table is a function-local static, so it is built once on the first call and every later
    // decode reuses it; C++ runs that initialisation exactly once, even if first calls race.
    static const FieldTable<BenchCategory>& fields() {
        static const auto table = FieldTable<BenchCategory>()
                                      .field("id", &BenchCategory::id)
                                      .field("name", &BenchCategory::name)
                                      .field("description", &BenchCategory::description)
                                      .field("type", &BenchCategory::type)
                                      .field("imageUrl", &BenchCategory::imageUrl)
                                      .field("isFeatured", &BenchCategory::isFeatured);
        return table;
    }
};

// The envelope that executeQueryRoundTrip and BM_HandleReplyMainCategories decode into: the
// reply's status flag and its list of categories.
struct BenchCategoriesModel {
    bool status = false;
    std::optional<std::vector<BenchCategory>> data;

    static const FieldTable<BenchCategoriesModel>& fields() {
        static const auto table = FieldTable<BenchCategoriesModel>()
                                      .field("status", &BenchCategoriesModel::status)
                                      .field("data", &BenchCategoriesModel::data);
        return table;
    }
};

// A provider as the paged provider lists carry it.
struct BenchProvider {
    // A member per key that pagedReply writes for each provider; the nested branches and contacts
    // lists are decoded as ServiceBranch and ServiceContacts records.
    std::int64_t id = 0;
    std::string name;
    std::optional<std::string> image;
    std::optional<std::string> about;
    std::optional<double> rate;
    std::optional<int> reviewsCount;
    std::optional<bool> hasOffer;
    std::optional<std::vector<ServiceBranch>> branches;
    std::optional<std::vector<ServiceContacts>> contacts;

    static const FieldTable<BenchProvider>& fields() {
        static const auto table = FieldTable<BenchProvider>()
                                      .field("id", &BenchProvider::id)
                                      .field("name", &BenchProvider::name)
                                      .field("image", &BenchProvider::image)
                                      .field("about", &BenchProvider::about)
                                      .field("rate", &BenchProvider::rate)
                                      .field("reviewsCount", &BenchProvider::reviewsCount)
                                      .field("hasOffer", &BenchProvider::hasOffer)
                                      .field("branches", &BenchProvider::branches)
                                      .field("contacts", &BenchProvider::contacts);
        return table;
    }
};

// The paging envelope for the 1,000-provider text. decodeStrict requires its data list to hold
// exactly 1,000 providers.
struct BenchPagedModel {
    std::optional<int> totalRecords;
    std::optional<int> totalPages;
    std::optional<int> pageSize;
    std::optional<int> currentPage;
    std::optional<std::vector<BenchProvider>> data;
    bool status = false;

    static const FieldTable<BenchPagedModel>& fields() {
        static const auto table = FieldTable<BenchPagedModel>()
                                      .field("totalRecords", &BenchPagedModel::totalRecords)
                                      .field("totalPages", &BenchPagedModel::totalPages)
                                      .field("pageSize", &BenchPagedModel::pageSize)
                                      .field("currentPage", &BenchPagedModel::currentPage)
                                      .field("data", &BenchPagedModel::data)
                                      .field("status", &BenchPagedModel::status);
        return table;
    }
};

}  // namespace quil

namespace {

using namespace quil;

// Builds the paged reply text. Each provider has two branches, the second without a url, and two
// contacts. Each also carries "unknownMember", which no table lists, so the decoder must pass over
// members it does not know. Values vary by index: for i = 4, rate is 3.5 + (4 % 3) * 0.5 = 4.0,
// reviewsCount is 28 and hasOffer is true.
std::string pagedReply(int count) {
    nlohmann::json data = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        data.push_back({{"id", 1000 + i},
                        {"name", "Provider " + std::to_string(i)},
                        {"image", "uploads/providers/" + std::to_string(i) + ".png"},
                        {"about", "Car services, maintenance and spare parts since 1998."},
                        {"rate", 3.5 + (i % 3) * 0.5},
                        {"reviewsCount", i * 7},
                        {"hasOffer", i % 2 == 0},
                        {"branches",
                         {{{"id", std::to_string(i)}, {"name", "Main"}, {"areaName", "Nasr City"}, {"url", "https://maps.example/1"}},
                          {{"id", std::to_string(i + 1)}, {"name", "Second"}, {"areaName", "Maadi"}}}},
                        {"contacts", {{{"value", "0100000000"}, {"type", 6}}, {{"value", "x@y.z"}, {"type", 4}}}},
                        {"unknownMember", {{"ignored", true}}}});
    }
    // All providers sit on one page, so pageSize and totalRecords both equal count.
    return nlohmann::json{{"status", true}, {"totalRecords", count}, {"totalPages", 1}, {"pageSize", count},
                          {"currentPage", 1}, {"data", data}}
        .dump();
}

// Generated once and shared by decodeStrict and parseOnly. Building the text stays out of every
// timed sample, and both sides read identical bytes.
const std::string& thousandProviders() {
    static const std::string text = pagedReply(1000);
    return text;
}

// Aborts unless decoding succeeds with all 1,000 providers, so a decoder that silently dropped
// elements could not look fast. DoNotOptimize keeps the compiler from discarding the unused model.
void decodeStrict() {
    std::string error;
    auto model = JsonCoding::decode<BenchPagedModel>(thousandProviders(), error);
    if (!model || model->data->size() != 1000) std::abort();
    benchmark::DoNotOptimize(model);
}

// The baseline: the same text parsed into an nlohmann::json tree, with no mapping onto members.
void parseOnly() {
    auto document = nlohmann::json::parse(thousandProviders());
    benchmark::DoNotOptimize(document);
}

// The completion records the result and raises done. The main run loop is then turned until done
// is set or 10 seconds pass; on a timeout succeeded stays false, so a stalled reply counts as a
// failure.
bool executeQueryRoundTrip(const Parameters& params, const APIRouter& route) {
    bool succeeded = false;
    bool done = false;
    APICLient().executeQuery<BenchCategoriesModel>(params, route, [&](Result<BenchCategoriesModel> result) {
        succeeded = result.isSuccess();
        done = true;
    });
    RunLoop::main().runUntil([&done] { return done; }, std::chrono::seconds(10));
    return succeeded;
}

// The ten main categories: a 2 KB reply.
bool executeQueryRoundTrip() { return executeQueryRoundTrip({}, APIRouter::getServices()); }

// The sub-categories of a category that has none: {"status": true, "data": []}.
const Parameters& smallReplyParameters() {
    // Built once as a static. The same object feeds both the library call and the request the
    // plain libcurl side sends.
    static const Parameters params{{"maincategoryId", 2}};
    return params;
}

// The small-reply counterpart of the round trip above, sent to the categories route with
// smallReplyParameters.
bool executeQuerySmallReplyRoundTrip() { return executeQueryRoundTrip(smallReplyParameters(), APIRouter::categories()); }

// Built once and reused by every plain libcurl round trip, so that baseline times only the
// transfer and the parse.
const URLRequest& servicesRequest() {
    static const URLRequest request = APIRouter::getServices().asURLRequest().value();
    return request;
}

// Query-encodes the same parameters the library side sends, so both sides ask the sandbox for the
// same URL and get the same small body.
const URLRequest& smallReplyRequest() {
    static const URLRequest request = [] {
        URLRequest built = APIRouter::categories().asURLRequest().value();
        ParameterEncoding::encodeURL(built, smallReplyParameters());
        return built;
    }();
    return request;
}

// Any failed round trip marks the benchmark as errored instead of timing a failure path.
void BM_ExecuteQueryRoundTrip(benchmark::State& state) {
    for (auto _ : state) {
        if (!executeQueryRoundTrip()) state.SkipWithError("executeQuery failed");
    }
}
BENCHMARK(BM_ExecuteQueryRoundTrip)->Unit(benchmark::kMicrosecond);

// plainCurlRoundTrip returns the HTTP status; anything but 200 is reported as an error.
void BM_PlainCurlGetSameURL(benchmark::State& state) {
    for (auto _ : state) {
        if (LoopbackBench::plainCurlRoundTrip(servicesRequest(), LoopbackBench::Body::parsedJson) != 200)
            state.SkipWithError("no 200 reply");
    }
}
BENCHMARK(BM_PlainCurlGetSameURL)->Unit(benchmark::kMicrosecond);

void BM_ExecuteQuerySmallReplyRoundTrip(benchmark::State& state) {
    for (auto _ : state) {
        if (!executeQuerySmallReplyRoundTrip()) state.SkipWithError("executeQuery failed");
    }
}
BENCHMARK(BM_ExecuteQuerySmallReplyRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_PlainCurlGetSmallReply(benchmark::State& state) {
    for (auto _ : state) {
        if (LoopbackBench::plainCurlRoundTrip(smallReplyRequest(), LoopbackBench::Body::parsedJson) != 200)
            state.SkipWithError("no 200 reply");
    }
}
BENCHMARK(BM_PlainCurlGetSmallReply)->Unit(benchmark::kMicrosecond);

// A reply fetched once through the shared session, so the handler and parse benchmarks read a real
// body without touching the network in their loops.
const DataResponse& mainCategoriesReply() {
    // A real reply, fetched once.
    static const DataResponse response = [] {
        std::optional<DataResponse> reply;
        HTTPSession::shared().dataTask(servicesRequest(), [&reply](DataResponse received) { reply = std::move(received); });
        RunLoop::main().runUntil([&reply] { return reply.has_value(); }, std::chrono::seconds(10));
        // Aborts if no reply came within 10 seconds or its status is not 200, since every later
        // measurement depends on this body.
        if (!reply || reply->statusCode != 200) std::abort();
        return std::move(*reply);
    }();
    return response;
}

// Runs the client's reply handling on the same cached response each iteration, covering decoding,
// logging and the result callback but no transfer. If the callback leaves succeeded false, the
// reply did not decode.
void BM_HandleReplyMainCategories(benchmark::State& state) {
    const DataResponse& reply = mainCategoriesReply();
    for (auto _ : state) {
        bool succeeded = false;
        APICLient::handleReply<BenchCategoriesModel>(
            reply, [&succeeded](Result<BenchCategoriesModel> result) { succeeded = result.isSuccess(); });
        if (!succeeded) state.SkipWithError("the reply did not decode");
    }
}
BENCHMARK(BM_HandleReplyMainCategories)->Unit(benchmark::kMicrosecond);

// Parsing alone on the same body. Subtracting this from BM_HandleReplyMainCategories shows what
// the handler adds on top of the parse.
void BM_ParseMainCategoriesOnly(benchmark::State& state) {
    const std::string& body = mainCategoriesReply().body;
    for (auto _ : state) {
        std::string error;
        auto document = JsonDocument::parse(body, error);
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BM_ParseMainCategoriesOnly)->Unit(benchmark::kMicrosecond);

// Timed in milliseconds, since each iteration decodes the whole 1,000-provider text.
void BM_DecodeThousandProvidersStrict(benchmark::State& state) {
    for (auto _ : state) decodeStrict();
}
BENCHMARK(BM_DecodeThousandProvidersStrict)->Unit(benchmark::kMillisecond);

void BM_ParseThousandProvidersOnly(benchmark::State& state) {
    for (auto _ : state) parseOnly();
}
BENCHMARK(BM_ParseThousandProvidersOnly)->Unit(benchmark::kMillisecond);

// Median of `samples` interleaved runs of each; prints and returns candidate / baseline.
double printDecodingRatio(int samples) {
    // Takes a plain function pointer, which works because decodeStrict and parseOnly are free
    // functions without captures.
    auto nanoseconds = [](void (*work)()) {
        auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<double> strict;
    std::vector<double> parse;
    // The two kinds of work alternate within each sample, so drift in machine load over the run
    // affects both lists alike.
    for (int i = 0; i < samples; ++i) {
        strict.push_back(nanoseconds(decodeStrict));
        parse.push_back(nanoseconds(parseOnly));
    }
    std::sort(strict.begin(), strict.end());
    std::sort(parse.begin(), parse.end());
    // Each median is the middle element after sorting; for an even count it is the upper of the
    // two middles. With 60 samples the index is 30, the 31st smallest.
    const double ratio = strict[strict.size() / 2] / parse[parse.size() / 2];
    // Dividing nanoseconds by 1000 prints microseconds.
    std::printf("strict decoding of 1,000 providers vs nlohmann::json::parse (target <= 1.6): median %.1f us vs %.1f us, "
                "ratio %.2f (%d samples each)\n",
                strict[strict.size() / 2] / 1000, parse[parse.size() / 2] / 1000, ratio, samples);
    return ratio;
}

// "--only library N", "--only hand N" (the 2 KB reply) or "--only library-small N", "--only
// hand-small N": N round trips of one side alone, for callgrind (toggle on
// `*executeQueryRoundTrip(std*` and `*plainCurlRoundTrip*`); "--logging-off" after N switches the
// console off first.
int runOneSide(const std::string& side, int count) {
    // An unknown side name returns 1 on the first pass, before any round trip. A count of 0,
    // including one atoi gives for a non-number, prints and returns 0 for any side.
    for (int i = 0; i < count; ++i) {
        if (side == "library") executeQueryRoundTrip();
        else if (side == "library-small") executeQuerySmallReplyRoundTrip();
        else if (side == "hand") LoopbackBench::plainCurlRoundTrip(servicesRequest(), LoopbackBench::Body::parsedJson);
        else if (side == "hand-small") LoopbackBench::plainCurlRoundTrip(smallReplyRequest(), LoopbackBench::Body::parsedJson);
        else return 1;
    }
    // Printed once, after all round trips.
    std::printf("%d round trips: %s\n", count, side.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The client logs every reply; the lines are formatted but not written.
    Console::setSink([](std::string_view line) { benchmark::DoNotOptimize(line.size()); });
    // Set before any request exists: servicesRequest and smallReplyRequest are built on first use,
    // which comes later.
    APIConstants::setBaseURL(LoopbackBench::sandboxServer().baseURL());
    // The callgrind path bypasses Google Benchmark entirely. A fifth argument of any text other
    // than "--logging-off" leaves the console enabled.
    if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--only") {
        if (argc == 5) Console::setEnabled(std::string(argv[4]) != "--logging-off");
        return runOneSide(argv[2], std::atoi(argv[3]));
    }

    // Initialize removes the flags it recognises from argv; anything left over is reported and
    // ends the run with status 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The baseline label shared by all four comparisons in the loop below.
    const std::string parsingCurl = "libcurl GET + nlohmann::json::parse of the body";
    // First with the client's log lines formatted (and dropped by the sink), then with the console
    // switched off, as a host that reads no log runs it.
    for (const char* logging : {"log lines formatted", "logging off"}) {
        // The console stays on only in the first pass; the second switches it off before both
        // comparisons run.
        Console::setEnabled(std::string_view(logging) != "logging off");
        // The small reply runs first, then the 2 KB reply, each over 1,000 interleaved samples.
        LoopbackBench::printMedianRatio(std::string("executeQuery round trip, small reply, ") + logging + " (target <= 1.05)",
                                        [] { executeQuerySmallReplyRoundTrip(); },
                                        [] { LoopbackBench::plainCurlRoundTrip(smallReplyRequest(), LoopbackBench::Body::parsedJson); },
                                        1000, parsingCurl);
        LoopbackBench::printMedianRatio(
            std::string("executeQuery round trip, ten categories, 2 KB, ") + logging + " (target <= 1.05)",
            [] { executeQueryRoundTrip(); },
            [] { LoopbackBench::plainCurlRoundTrip(servicesRequest(), LoopbackBench::Body::parsedJson); }, 1000, parsingCurl);
    }
    // Turned back on so the session comparison runs with logging as the first pass had it.
    Console::setEnabled(true);
    // The transport alone on the same request, to show what the client adds above the session.
    LoopbackBench::printMedianRatio("HTTPSession round trip of the same request",
                                    [] { LoopbackBench::sessionRoundTrip(HTTPSession::shared(), servicesRequest()); },
                                    [] { LoopbackBench::plainCurlRoundTrip(servicesRequest()); }, 1000,
                                    "libcurl GET keeping the body");
    // Sixty interleaved samples of each, giving medians at index 30.
    printDecodingRatio(60);
    return 0;
}
