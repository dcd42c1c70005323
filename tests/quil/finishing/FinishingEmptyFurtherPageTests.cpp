// The finishing home and list tell their screen about a further page that brings nothing: an
// empty insertion, then the loading ends (fetching flag cleared, spinner hidden), in that order.
#include "quil/finishing/home/FinishingCategoryPresenter.h"
#include "quil/finishing/provider-list/FinishingProvidersPresenter.h"

#include "tests/quil/core/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quil {
namespace {

// Records the paging calls; `fetching` reads the presenter's flag as the spinner hides.
template <typename ViewProtocol>
class JournalView : public ViewProtocol {
public:
    void initUI() override {}
    void showError(const CustomError&) override {}
    void reload() override {}
    void success() override { journal.push_back("success"); }
    void noData() override { journal.push_back("noData"); }
    void loadMoreSpinner() override { journal.push_back("spinner"); }
    void loadmoreHideSpinner() override {
        journal.push_back(fetching && fetching() ? "hideSpinner while fetching" : "hideSpinner");
    }
    void insertNewRows(const std::vector<IndexPath>& at) override {
        journal.push_back("insert " + std::to_string(at.size()) + (fetching && fetching() ? " while fetching" : ""));
    }
    std::function<bool()> fetching;
    std::vector<std::string> journal;
};

class ListView : public JournalView<FinishingProvidersViewProtocol> {
public:
    void totalResultCount(const std::string&) override {}
};

struct HomeInteractor : FinishingCategoryInteractorProtocol {
    void viewDidLoad(const std::shared_ptr<FinishingCategoryInteractorOutputProtocol>&) override {}
    void getFinishingCategories(int) override {}
};

struct ListInteractor : FinishingProvidersInteractorProtocol {
    void viewDidLoad(const std::shared_ptr<FinishingProviderInteractorOutputProtocol>&) override {}
    void getAllFinishingProviders(int, std::int64_t) override {}
    void search(const std::string&, int) override {}
};

struct HomeRouter : FinishingCategoryRouterProtocol {
    void navigateToProvierList(const FinishingProvidersListArguments&) override {}
    void navigateToDetails(const std::string&) override {}
};

struct ListRouter : FinishingProvidersRouterProtocol {};

const std::vector<std::string> emptyFurtherPage{"success", "spinner", "insert 0 while fetching", "hideSpinner"};

TEST(FinishingEmptyFurtherPageTest, TheHomeInsertsNoRowsThenEndsTheLoading) {
    LogCapture log;
    auto view = std::make_shared<JournalView<FinishingCategoryViewProtocol>>();
    auto presenter = FinishingCategoryPresenter::make(view, std::make_shared<HomeRouter>(),
                                                      std::make_shared<HomeInteractor>());
    view->fetching = [&] { return presenter->isfeatching; };
    FinishingCategoriesModel first;
    first.data.resize(10);
    first.totalPages = 2;
    presenter->categories(Result<FinishingCategoriesModel>::success(first));
    presenter->loadMore();
    FinishingCategoriesModel empty;
    empty.totalPages = 2;
    presenter->categories(Result<FinishingCategoriesModel>::success(empty));
    EXPECT_EQ(view->journal, emptyFurtherPage);
}

TEST(FinishingEmptyFurtherPageTest, TheListInsertsNoRowsThenEndsTheLoading) {
    LogCapture log;
    auto view = std::make_shared<ListView>();
    FinishingProvidersListArguments arguments;
    arguments.catId = 3;
    auto presenter = FinishingProvidersPresenter::make(view, std::make_shared<ListRouter>(),
                                                       std::make_shared<ListInteractor>(), arguments);
    view->fetching = [&] { return presenter->isfeatching; };
    FinishingProvidersListModel first;
    first.data = std::vector<FinishingProvider>(10);
    first.totalPages = 2;
    presenter->finishingServiceProviders(Result<FinishingProvidersListModel>::success(first));
    presenter->loadMore();
    FinishingProvidersListModel empty;
    empty.data = std::vector<FinishingProvider>{};
    empty.totalPages = 2;
    presenter->finishingServiceProviders(Result<FinishingProvidersListModel>::success(empty));
    EXPECT_EQ(view->journal, emptyFurtherPage);
}

}  // namespace
}  // namespace quil
