// A drop-down of tens of thousands of entries (a long branch list) opens and closes in time linear
// in its entries: 50,000 within a second. The baseline is what a host would write by hand for the
// same rows: one label per entry added to a plain view, then the view and its labels dropped.

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIView.h"
#include "platform/widgets/DropDown.h"

#include <benchmark/benchmark.h>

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

void BM_DropDownOpenAndClose(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        screen.dropDown->show();
        screen.dropDown->hide();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DropDownOpenAndClose)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_LabelsByHandBaseline(benchmark::State& state) {
    const auto items = entries(static_cast<int>(state.range(0)));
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
        std::printf("against 50,000 labels a host adds to a plain view by hand and drops: %.2f\n", open50k / byHand);
    benchmark::Shutdown();
    return 0;
}
