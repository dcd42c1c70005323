// Tables and collections do the work of the viewport, not of the whole list: a reload plus a
// layout pass, and a scroll by one screen, cost about the same for 10,000 rows as for 100. The
// aligned flow layout's cost (it caches nothing) is measured against the plain flow layout.

#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewDelegateFlowLayout.h"
#include "platform/uikit/UICollectionViewFlowLayout.h"
#include "platform/uikit/UITableView.h"
#include "quil/ui/AlignedCollectionViewFlowLayout.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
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

void BM_TableReloadAndLayoutPass(benchmark::State& state) {
    TableFixture fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        fixture.table->reloadData();
        fixture.table->layoutIfNeeded();
    }
    benchmark::DoNotOptimize(fixture.table->visibleCells().size());
}
BENCHMARK(BM_TableReloadAndLayoutPass)->Arg(100)->Arg(10000);

// Each iteration moves the viewport by one screen (down, then back up): every row changes.
void BM_TableScrollOneScreen(benchmark::State& state) {
    TableFixture fixture(static_cast<int>(state.range(0)));
    bool down = true;
    for (auto _ : state) {
        fixture.table->simulateScroll(CGPoint{0, down ? 812.0 : 0.0});
        down = !down;
    }
    benchmark::DoNotOptimize(fixture.table->visibleCells().size());
}
BENCHMARK(BM_TableScrollOneScreen)->Arg(100)->Arg(10000);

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

// The elements of one screen of a 1,000-tag grid, as the collection view asks them per pass.
void BM_GridElementsOfOneScreen(benchmark::State& state) {
    GridFixture fixture(makeLayout(state.range(0) != 0), 1000);
    std::size_t count = 0;
    for (auto _ : state) {
        auto elements = fixture.layout->layoutAttributesForElements(CGRect(0, 812, 375, 812));
        count = elements ? elements->size() : 0;
        benchmark::DoNotOptimize(elements);
    }
    state.counters["elements"] = static_cast<double>(count);
}
BENCHMARK(BM_GridElementsOfOneScreen)->ArgName("aligned")->Arg(0)->Arg(1);

void BM_GridScrollOneScreen(benchmark::State& state) {
    GridFixture fixture(makeLayout(state.range(0) != 0), 1000);
    bool down = true;
    for (auto _ : state) {
        fixture.view->simulateScroll(CGPoint{0, down ? 812.0 : 0.0});
        down = !down;
    }
}
BENCHMARK(BM_GridScrollOneScreen)->ArgName("aligned")->Arg(0)->Arg(1);

// Keeps the time per iteration of every benchmark (the median when repeated), to print the
// ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median) times_[run.run_name.str()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio(const char* label, const std::string& numerator, const std::string& denominator) const {
        auto top = times_.find(numerator);
        auto bottom = times_.find(denominator);
        if (top == times_.end() || bottom == times_.end() || bottom->second <= 0) return;
        std::printf("%-44s %.2f\n", label, top->second / bottom->second);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratios (target: table ratios at most 1.5)\n");
    reporter.printRatio("table reload + layout pass, 10000 / 100 rows", "BM_TableReloadAndLayoutPass/10000",
                        "BM_TableReloadAndLayoutPass/100");
    reporter.printRatio("table scroll by one screen, 10000 / 100 rows", "BM_TableScrollOneScreen/10000",
                        "BM_TableScrollOneScreen/100");
    reporter.printRatio("grid elements of a screen, aligned / flow", "BM_GridElementsOfOneScreen/aligned:1",
                        "BM_GridElementsOfOneScreen/aligned:0");
    reporter.printRatio("grid scroll by one screen, aligned / flow", "BM_GridScrollOneScreen/aligned:1",
                        "BM_GridScrollOneScreen/aligned:0");
    benchmark::Shutdown();
    return 0;
}
