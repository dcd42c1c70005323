/*
 * Drives the presenter alone, with a view and an interactor that each turn every call they receive
 * into a string in one shared journal, so a test checks the exact order of screen updates and page
 * requests. The fixture's make builds a presenter and calls viewDidLoad, which starts the first
 * request. The fixture's reply then hands the presenter a successful page, as the interactor's
 * output would. The console sink is silenced for each test and put back afterwards.
 */
#include "quil/wedding/provider-list/WeddingProviderListInteractorProtocol.h"
#include "quil/wedding/provider-list/WeddingProviderListPresenter.h"
#include "quil/wedding/provider-list/WeddingProviderListRouterProtocol.h"
#include "quil/wedding/provider-list/WeddingProviderListViewProtocol.h"

#include "platform/foundation/Console.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quil {
namespace {

using testing::ElementsAre;

// Every call the presenter makes, as one journal.
using Journal = std::vector<std::string>;

// Records each screen call. insertNewRows appends the row numbers after "insert", so an empty list
// of rows is journaled as a bare "insert".
class JournalView : public WeddingProviderListViewProtocol {
public:
    explicit JournalView(Journal& journal) : journal_(journal) {}
    void initalSetup() override { journal_.push_back("initalSetup"); }
    void totalResultCount(const std::string& total) override { journal_.push_back("count " + total); }
    void success() override { journal_.push_back("success"); }
    void noData() override { journal_.push_back("noData"); }
    void loadMoreSpinner() override { journal_.push_back("spinner"); }
    void loadmoreHideSpinner() override { journal_.push_back("hideSpinner"); }
    void insertNewRows(const std::vector<IndexPath>& at) override {
        std::string rows = "insert";
        for (const auto& path : at) rows += " " + std::to_string(path.row());
        journal_.push_back(rows);
    }

private:
    Journal& journal_;
};

// Records each request with its page and parameters. A filter choice that is absent is written as
// "-", while a present empty name leaves nothing between "name" and "city".
class JournalInteractor : public WeddingProviderListInteractorProtocol {
public:
    explicit JournalInteractor(Journal& journal) : journal_(journal) {}
    void viewDidLoad(const std::shared_ptr<WeddingProviderListInteractorOutputProtocol>&) override {}
    void getAllWeddingProviders(int currentPage, std::int64_t catId) override {
        journal_.push_back("all page " + std::to_string(currentPage) + " category " + std::to_string(catId));
    }
    void search(const std::string& for_, int currentPage) override {
        journal_.push_back("search '" + for_ + "' page " + std::to_string(currentPage));
    }
    void filter(int currentPage, const WeddingFilterChoices& choices) override {
        journal_.push_back("filter page " + std::to_string(currentPage) + " name " +
                           choices.entityName.value_or("-") + " city " +
                           (choices.cityID ? std::to_string(*choices.cityID) : "-") + " category " +
                           (choices.categoryID ? std::to_string(*choices.categoryID) : "-"));
    }

private:
    Journal& journal_;
};

class NoRouter : public WeddingProviderListRouterProtocol {
public:
    void navigateToDetails(const std::string&, std::int64_t) override {}
};

// Builds a successful reply. Passing std::nullopt for providers leaves data absent, which differs
// from 0, an empty list; any other count gives that many default providers.
WeddingProviderListModel page(std::optional<int> providers, std::int64_t totalPages, std::int64_t totalRecords) {
    WeddingProviderListModel model;
    model.status = true;
    model.totalPages = totalPages;
    model.totalRecords = totalRecords;
    if (providers) model.data = std::vector<WeddingProvider>(static_cast<std::size_t>(*providers));
    return model;
}

class WeddingProviderListPresenterTests : public testing::Test {
protected:
    // Replaces any earlier presenter, so one test can open twice with different arguments.
    void make(const WeddingProvidersListArguments& arguments) {
        presenter = WeddingProviderListPresenter::make(view, std::make_shared<NoRouter>(),
                                                       std::make_shared<JournalInteractor>(journal), arguments);
        presenter->viewDidLoad();
    }
    void reply(WeddingProviderListModel model) {
        presenter->weddingServiceProviders(Result<WeddingProviderListModel>::success(std::move(model)));
    }

    void SetUp() override {
        previousSink_ = Console::setSink([](std::string_view) {});
    }
    void TearDown() override { Console::setSink(previousSink_); }

    Journal journal;
    std::shared_ptr<JournalView> view = std::make_shared<JournalView>(journal);
    std::shared_ptr<WeddingProviderListPresenter> presenter;

private:
    Console::Sink previousSink_;
};

// The counts fall by ten per page, 30 - 10 = 20, 30 - 20 = 10 and 30 - 30 = 0, even though the
// second and third pages bring no providers. Each later page still inserts (here no rows) and
// hides the spinner, and the held list keeps its first ten.
TEST_F(WeddingProviderListPresenterTests, AFurtherPageThatBringsNothingStillTellsTheScreen) {
    WeddingProvidersListArguments arguments;
    arguments.catId = 4;
    make(arguments);
    reply(page(10, 3, 30));
    presenter->loadMore();
    reply(page(0, 3, 30));
    presenter->loadMore();
    reply(page(std::nullopt, 3, 30));
    EXPECT_THAT(journal, ElementsAre("initalSetup", "all page 1 category 4", "count 20 total.count.result", "success",
                                     "spinner", "all page 2 category 4", "count 10 total.count.result",
                                     "insert", "hideSpinner", "spinner", "all page 3 category 4",
                                     "count 0 total.count.result", "insert", "hideSpinner"));
    EXPECT_FALSE(presenter->isfeatching);
    EXPECT_EQ(presenter->serviceCount(), 10);
}

// Search mode whose first reply has no data holds no list, so the later page of ten is dropped.
// Loading ends and the spinner hides once, but no rows are inserted and serviceCount stays empty.
TEST_F(WeddingProviderListPresenterTests, AFurtherPageWithoutAHeldListIsDroppedAndEndsTheLoading) {
    WeddingProvidersListArguments search;
    search.from = FromPage::Search;
    make(search);
    reply(page(std::nullopt, 3, 25));
    EXPECT_FALSE(presenter->serviceCount().has_value());
    presenter->loadMore();
    ASSERT_TRUE(presenter->isfeatching);
    reply(page(10, 3, 25));
    EXPECT_FALSE(presenter->isfeatching);
    EXPECT_FALSE(presenter->serviceCount().has_value());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hideSpinner"), 1);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const std::string& call) {
                  return call.rfind("insert", 0) == 0;
              }), 0);
}

TEST_F(WeddingProviderListPresenterTests, TheFilterAsksWithItsChoicesAndACategoryListWithoutACategoryAsksNothing) {
    WeddingProvidersListArguments filtered;
    filtered.from = FromPage::Filter;
    filtered.cityID = 7;
    // An empty name is kept as a present choice and reaches the interactor as an empty string, not
    // as "-".
    filtered.entityName = "";
    make(filtered);
    EXPECT_EQ(journal.back(), "filter page 1 name  city 7 category -");
    journal.clear();
    // Default arguments name no category, so the presenter only sets the screen up and asks for
    // nothing.
    make(WeddingProvidersListArguments{});
    EXPECT_THAT(journal, ElementsAre("initalSetup"));
    EXPECT_EQ(presenter->getCategoryName(), "");
}

}  // namespace
}  // namespace quil
