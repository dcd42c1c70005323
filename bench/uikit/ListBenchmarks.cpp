// Tables and collections do the work of the viewport, not of the whole list: a reload plus a
// layout pass, and a scroll by one screen, cost about the same for 10,000 rows as for 100. The
// aligned flow layout (which keeps its lines until the layout is invalidated) is measured against
// the plain flow layout listing the same items. The google-benchmark runs show each side alone;
// the ratios at the end come from pairs of samples of both sides taken back to back, so that a
// change of machine load or clock during the run weighs on both alike, over rounds of fixtures
// built afresh. `--only <comparison> candidate|baseline N` runs one side alone, for callgrind.

#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewDelegateFlowLayout.h"
#include "platform/uikit/UICollectionViewFlowLayout.h"
#include "platform/uikit/UITableView.h"
#include "quil/ui/AlignedCollectionViewFlowLayout.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

using namespace quil_platform;

namespace {

class Rows : public UITableViewDataSource, public UITableViewDelegate {
public:
    explicit Rows(int count) : count_(count) {}
    int numberOfRowsInSection(UITableView&, int) override { return count_; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& indexPath) override {
        return table.dequeueReusableCell("Row", indexPath);
    }
    void willDisplayCell(UITableView&, const std::shared_ptr<UITableViewCell>& cell, const IndexPath& indexPath) override {
        cell->setTag(indexPath.row());
    }

private:
    int count_;
};

struct TableFixture {
    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect(0, 0, 375, 812));
    std::shared_ptr<Rows> rows;

    explicit TableFixture(int count) : rows(std::make_shared<Rows>(count)) {
        table->registerClass<UITableViewCell>("Row");
        table->setRowHeight(44);
        table->setDataSource(rows);
        table->setDelegate(rows);
        table->layoutIfNeeded();
    }
};

// A grid of tags of varying widths and heights, several to a line.
class Tags : public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout {
public:
    explicit Tags(int count) {
        for (int i = 0; i < count; ++i) sizes_.push_back(CGSize{40.0 + (i * 37) % 90, 30.0 + (i * 13) % 30});
    }
    int numberOfItemsInSection(UICollectionView&, int) override { return static_cast<int>(sizes_.size()); }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view, const IndexPath& indexPath) override {
        return view.dequeueReusableCell("Tag", indexPath);
    }
    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath& indexPath) override {
        return sizes_[static_cast<std::size_t>(indexPath.item)];
    }

private:
    std::vector<CGSize> sizes_;
};

struct GridFixture {
    std::shared_ptr<UICollectionViewFlowLayout> layout;
    std::shared_ptr<UICollectionView> view;
    std::shared_ptr<Tags> tags;

    GridFixture(std::shared_ptr<UICollectionViewFlowLayout> flowLayout, int count)
        : layout(std::move(flowLayout)), tags(std::make_shared<Tags>(count)) {
        layout->setSectionInset(UIEdgeInsets{8, 16, 8, 16});
        layout->setMinimumInteritemSpacing(8);
        view = std::make_shared<UICollectionView>(CGRect(0, 0, 375, 812), layout);
        view->registerClass<UICollectionViewCell>("Tag");
        view->setDataSource(tags);
        view->setDelegate(tags);
        view->layoutIfNeeded();
    }
};

std::shared_ptr<UICollectionViewFlowLayout> makeLayout(bool aligned) {
    if (!aligned) return std::make_shared<UICollectionViewFlowLayout>();
    return std::make_shared<quil::AlignedCollectionViewFlowLayout>(quil::HorizontalAlignment::left,
                                                                   quil::VerticalAlignment::top);
}

// A call that moves the viewport by one screen, down and then back up: every row changes.
std::function<void()> scrollingByOneScreen(const std::shared_ptr<UIScrollView>& view) {
    return [view, down = true]() mutable {
        view->simulateScroll(CGPoint{0, down ? 812.0 : 0.0});
        down = !down;
    };
}

std::function<void()> reloadingAndLayingOut(const std::shared_ptr<UITableView>& table) {
    return [table] {
        table->reloadData();
        table->layoutIfNeeded();
    };
}

std::function<void()> listingOneScreen(const std::shared_ptr<UICollectionViewFlowLayout>& layout, bool invalidated) {
    return [layout, invalidated] {
        if (invalidated) layout->invalidateLayout();
        auto elements = layout->layoutAttributesForElements(CGRect(0, 812, 375, 812));
        benchmark::DoNotOptimize(elements);
    };
}

void BM_TableReloadAndLayoutPass(benchmark::State& state) {
    TableFixture fixture(static_cast<int>(state.range(0)));
    const auto call = reloadingAndLayingOut(fixture.table);
    for (auto _ : state) call();
}
BENCHMARK(BM_TableReloadAndLayoutPass)->Arg(100)->Arg(10000);

void BM_TableScrollOneScreen(benchmark::State& state) {
    TableFixture fixture(static_cast<int>(state.range(0)));
    const auto call = scrollingByOneScreen(fixture.table);
    for (auto _ : state) call();
}
BENCHMARK(BM_TableScrollOneScreen)->Arg(100)->Arg(10000);

// The elements of one screen of a 1,000-tag grid, as the collection view asks them per pass.
void BM_GridElementsOfOneScreen(benchmark::State& state) {
    GridFixture fixture(makeLayout(state.range(0) != 0), 1000);
    const auto call = listingOneScreen(fixture.layout, false);
    for (auto _ : state) call();
}
BENCHMARK(BM_GridElementsOfOneScreen)->ArgName("aligned")->Arg(0)->Arg(1);

// The first pass after an invalidation: the flow layout lays out all 1,000 tags again, and the
// aligned layout then works out the lines of one screen.
void BM_GridInvalidatedElementsOfOneScreen(benchmark::State& state) {
    GridFixture fixture(makeLayout(state.range(0) != 0), 1000);
    const auto call = listingOneScreen(fixture.layout, true);
    for (auto _ : state) call();
}
BENCHMARK(BM_GridInvalidatedElementsOfOneScreen)->ArgName("aligned")->Arg(0)->Arg(1);

void BM_GridScrollOneScreen(benchmark::State& state) {
    GridFixture fixture(makeLayout(state.range(0) != 0), 1000);
    const auto call = scrollingByOneScreen(fixture.view);
    for (auto _ : state) call();
}
BENCHMARK(BM_GridScrollOneScreen)->ArgName("aligned")->Arg(0)->Arg(1);

// MARK: interleaved ratios

using Clock = std::chrono::steady_clock;

double nanosecondsOfCalls(const std::function<void()>& work, int calls) {
    const auto start = Clock::now();
    for (int call = 0; call < calls; ++call) work();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// How many calls make a sample of about 20 microseconds, so that the clock's own cost and
// resolution do not show, while a sample stays short beside the scheduler's time slices.
int callsPerSample(const std::function<void()>& work) {
    int calls = 1;
    while (calls < (1 << 20) && nanosecondsOfCalls(work, calls) < 20'000) calls *= 2;
    return calls;
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// One side of a comparison: what it does, and one call of it.
struct Side {
    std::string does;
    std::function<void()> call;
};

// Times per call of both sides, in pairs of samples taken back to back.
struct PairedSamples {
    std::vector<double> candidate;
    std::vector<double> baseline;
    std::vector<double> ratios;
};

// Warms both sides up, then adds `samples` pairs of samples, one of each side back to back (which
// goes first alternates): a change of load or clock between pairs weighs on both halves of a pair
// alike.
void samplePairs(const Side& candidate, const Side& baseline, int samples, PairedSamples& into) {
    for (int round = 0; round < 3; ++round) {
        nanosecondsOfCalls(candidate.call, 64);
        nanosecondsOfCalls(baseline.call, 64);
    }
    const int candidateCalls = callsPerSample(candidate.call);
    const int baselineCalls = callsPerSample(baseline.call);
    for (int sample = 0; sample < samples; ++sample) {
        double candidateTime = 0;
        double baselineTime = 0;
        const auto takeCandidate = [&] { candidateTime = nanosecondsOfCalls(candidate.call, candidateCalls) / candidateCalls; };
        const auto takeBaseline = [&] { baselineTime = nanosecondsOfCalls(baseline.call, baselineCalls) / baselineCalls; };
        if (sample % 2 == 0) {
            takeCandidate();
            takeBaseline();
        } else {
            takeBaseline();
            takeCandidate();
        }
        into.candidate.push_back(candidateTime);
        into.baseline.push_back(baselineTime);
        into.ratios.push_back(candidateTime / baselineTime);
    }
}

// One comparison: its name for --only, what its line says, and its two sides.
struct Comparison {
    std::string name;
    std::string label;
    std::string target;
    Side candidate;
    Side baseline;
};

// The fixtures live as long as the comparisons that call them.
struct Comparisons {
    TableFixture manyRows{10000};
    TableFixture fewRows{100};
    GridFixture aligned{makeLayout(true), 1000};
    GridFixture flow{makeLayout(false), 1000};
    std::vector<Comparison> all;

    Comparisons() {
        const std::string fewRowsDoes = "the same table with 100 rows, one screen of them visible";
        const std::string flowDoes = "the platform's flow layout with the same 1,000 tags, as a host uses it unaligned";
        const std::string alignedDoes = "aligned left and top";
        all = {
            {"table-reload", "table reload + layout pass, 10000 / 100 rows", "at most 1.1",
             {"10,000 rows", reloadingAndLayingOut(manyRows.table)}, {fewRowsDoes, reloadingAndLayingOut(fewRows.table)}},
            {"table-scroll", "table scroll by one screen, 10000 / 100 rows", "at most 1.1",
             {"10,000 rows", scrollingByOneScreen(manyRows.table)}, {fewRowsDoes, scrollingByOneScreen(fewRows.table)}},
            {"grid-elements", "grid elements of a screen, aligned / flow", "at most 3",
             {alignedDoes, listingOneScreen(aligned.layout, false)}, {flowDoes, listingOneScreen(flow.layout, false)}},
            {"grid-scroll", "grid scroll by one screen, aligned / flow", "at most 2",
             {alignedDoes, scrollingByOneScreen(aligned.view)}, {flowDoes, scrollingByOneScreen(flow.view)}},
            {"grid-elements-invalidated", "grid elements of a screen after an invalidation, aligned / flow",
             "none: the first pass", {alignedDoes, listingOneScreen(aligned.layout, true)},
             {flowDoes, listingOneScreen(flow.layout, true)}},
        };
    }
};

// One side alone, `calls` times, for counting instructions:
// valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*runOneSide*' uikit_bench --only grid-elements candidate 1000
[[gnu::noinline]] void runOneSide(const Side& side, int calls) {
    for (int call = 0; call < calls; ++call) side.call();
}

int runOnly(const std::string& name, const std::string& side, int calls) {
    Comparisons comparisons;
    for (const Comparison& comparison : comparisons.all) {
        if (comparison.name != name) continue;
        if (side != "candidate" && side != "baseline") break;
        runOneSide(side == "candidate" ? comparison.candidate : comparison.baseline, calls);
        return 0;
    }
    std::fprintf(stderr, "usage: uikit_bench --only <comparison> candidate|baseline <calls>; comparisons:");
    for (const Comparison& comparison : comparisons.all) std::fprintf(stderr, " %s", comparison.name.c_str());
    std::fprintf(stderr, "\n");
    return 1;
}

// Each round builds the fixtures afresh, so that where one set of them happens to sit in memory
// does not decide the figure; the ratio is the median over the pairs of every round.
void printRatios() {
    constexpr int rounds = 3;
    constexpr int pairsPerRound = 401;
    std::vector<PairedSamples> samples;
    for (int round = 0; round < rounds; ++round) {
        Comparisons comparisons;
        samples.resize(comparisons.all.size());
        for (std::size_t i = 0; i < comparisons.all.size(); ++i)
            samplePairs(comparisons.all[i].candidate, comparisons.all[i].baseline, pairsPerRound, samples[i]);
    }
    std::printf("\nratios: medians of back-to-back pairs of samples, one of each side (%d rounds of %d pairs)\n",
                rounds, pairsPerRound);
    Comparisons comparisons;
    for (std::size_t i = 0; i < comparisons.all.size(); ++i) {
        const Comparison& comparison = comparisons.all[i];
        std::printf("%s: %.2f (target %s)\n    %s: median %.0f ns\n    baseline, %s: median %.0f ns\n",
                    comparison.label.c_str(), median(samples[i].ratios), comparison.target.c_str(),
                    comparison.candidate.does.c_str(), median(samples[i].candidate), comparison.baseline.does.c_str(),
                    median(samples[i].baseline));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--only") return runOnly(argv[2], argv[3], std::atoi(argv[4]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    printRatios();
    benchmark::Shutdown();
    return 0;
}
