// A drop-down of tens of thousands of entries (a long branch list) opens and closes in time linear
// in its entries: 50,000 within a second. The baseline is what a host would write by hand for the
// same rows: one label per entry added to a plain view, then the view and its labels dropped.
// Both sides run with glibc keeping the memory they free, as in a host's long-lived heap: left to
// itself it hands the hand side's whole heap back to the system each round (nothing stays above
// it), and the page faults of taking it back would be measured instead of the labels.

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIView.h"
#include "platform/widgets/DropDown.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace quil_platform;

namespace {

std::vector<std::string> entries(int count) {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) items.push_back("Branch " + std::to_string(i + 1));
    return items;
}

// A screen with a button the list opens under.
struct Screen {
    std::shared_ptr<UIView> root = std::make_shared<UIView>(CGRect(0, 0, 375, 812));
    std::shared_ptr<UIView> anchor = std::make_shared<UIView>(CGRect(16, 100, 343, 44));
    std::shared_ptr<DropDown> dropDown = std::make_shared<DropDown>();

    explicit Screen(int count) {
        root->addSubview(anchor);
        dropDown->setAnchorView(anchor);
        dropDown->setDataSource(entries(count));
    }
};

long minorPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Page faults per round, shown beside the times so that a side taking its memory back from the
// system shows.
class PageFaultCounter {
public:
    explicit PageFaultCounter(benchmark::State& state) : state_(state) {}
    ~PageFaultCounter() {
        state_.counters["faults"] = benchmark::Counter(static_cast<double>(minorPageFaults() - before_),
                                                       benchmark::Counter::kAvgIterations);
    }
    PageFaultCounter(const PageFaultCounter&) = delete;
    PageFaultCounter& operator=(const PageFaultCounter&) = delete;

private:
    benchmark::State& state_;
    long before_ = minorPageFaults();
};

void BM_DropDownOpenAndClose(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    PageFaultCounter faults(state);
    for (auto _ : state) {
        screen.dropDown->show();
        screen.dropDown->hide();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DropDownOpenAndClose)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_LabelsByHandBaseline(benchmark::State& state) {
    const auto items = entries(static_cast<int>(state.range(0)));
    PageFaultCounter faults(state);
    for (auto _ : state) {
        auto list = std::make_shared<UIView>(CGRect(16, 144, 343, 44.0 * static_cast<double>(items.size())));
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto label = std::make_shared<UILabel>(CGRect(0, 44.0 * static_cast<double>(i), 343, 44));
            label->setText(items[i]);
            list->addSubview(label);
        }
        benchmark::DoNotOptimize(list->subviews().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LabelsByHandBaseline)->Arg(50000)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration for the summary lines.
class TimeKeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median)
                seconds_[run.run_name.str()] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double seconds(const std::string& name) const {
        auto found = seconds_.find(name);
        return found == seconds_.end() ? -1 : found->second;
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    // Freed memory stays with the process. Setting the trim threshold also fixes the threshold
    // for serving large blocks by mmap, which glibc otherwise raises as they are freed; raised
    // here too, so large blocks come from the heap as they do in a long-running host.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TimeKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double open50k = reporter.seconds("BM_DropDownOpenAndClose/50000");
    const double open5k = reporter.seconds("BM_DropDownOpenAndClose/5000");
    const double byHand = reporter.seconds("BM_LabelsByHandBaseline/50000");
    std::printf("\n");
    if (open50k >= 0)
        std::printf("drop-down of 50,000 entries opened and closed: %.1f ms (target: under 1000 ms)\n", open50k * 1e3);
    if (open50k >= 0 && open5k > 0)
        std::printf("50,000 / 5,000 entries: %.1f (linear: about 10)\n", open50k / open5k);
    if (open50k >= 0 && byHand > 0)
        std::printf("against 50,000 labels a host adds to a plain view by hand and drops, both with freed memory "
                    "kept by the allocator: %.2f\n",
                    open50k / byHand);
    benchmark::Shutdown();
    return 0;
}
