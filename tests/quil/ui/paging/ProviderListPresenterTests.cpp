// The shared provider-list presenter over a vertical that exists only here: its records, its
// description and the filter only it has.
#include "quil/ui/paging/ProviderListPresenter.h"

#include "quil/ui/paging/ProviderListModule.h"

#include "tests/quil/core/LogCapture.h"
#include "tests/quil/ui/paging/MadeUpVertical.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

// A record of the made-up vertical; its id may be missing, and that decides whether selecting it
// opens anything.
struct Gardener {
    std::optional<std::string> id;
    std::string name;
};

// One server reply; all three fields are optional, like the replies PagingState takes.
struct GardenerPage {
    std::optional<std::int64_t> totalRecords;
    std::optional<std::int64_t> totalPages;
    std::optional<std::vector<Gardener>> data;
};

using GardenerListArguments = made_up::ListArguments;
using GardenerCell = made_up::TextCell;

// Adds the two calls only this screen gets, logged into the same calls list as the paging calls so
// their order shows.
class GardenerListView : public made_up::JournalView {
public:
    void setUp() { calls.push_back("setUp"); }
    void totalResultCount(const std::string& total) { calls.push_back("count " + total); }
};

struct GardenerRouter {
    std::vector<std::string> opened;
};

// Records each request as text that ends with its page number; viewDidLoad accepts any presenter
// and does nothing.
struct GardenerInteractor {
    std::vector<std::string> asked;
    template <typename Presenter>
    void viewDidLoad(const std::shared_ptr<Presenter>&) {}
    void search(const std::string& text, int page) { asked.push_back("search " + text + " " + std::to_string(page)); }
};

class GardenerPresenterProtocol {
public:
    virtual ~GardenerPresenterProtocol() = default;
    virtual void viewDidLoad() = 0;
    virtual void configureCell(GardenerCell& cell, int at) = 0;
    virtual void didItemSelected(int at) = 0;
    virtual void loadMore() = 0;
    virtual std::string getCategoryName() const = 0;
};

class GardenerOutput {
public:
    virtual ~GardenerOutput() = default;
    virtual void gardeners(Result<GardenerPage> result) = 0;
};

// The static members are the hooks ProviderListPresenter uses for this vertical; the first test
// shows filterTitle becoming the title when the list is opened from Filter.
struct GardenerListRows : ProviderListModule<Gardener, GardenerPage, GardenerListArguments, GardenerListView,
                                             GardenerRouter, GardenerInteractor, GardenerPresenterProtocol,
                                             GardenerOutput, GardenerCell> {
    static constexpr const char* filterTitle = "By soil";
    static constexpr bool insertsEmptyPages = false;

    static void setUp(View& view) { view.setUp(); }
    static void askForCategory(Interactor& interactor, int page, std::int64_t categoryId) {
        interactor.asked.push_back("category " + std::to_string(categoryId) + " " + std::to_string(page));
    }
    static void fillRow(GardenerCell& cell, const Provider& provider) { cell.text = "row " + provider.name; }
    static void openProvider(Router& router, const Provider& provider) {
        // Records without an id are skipped, so only even-numbered gardeners from the helper below
        // can open.
        if (provider.id) router.opened.push_back(*provider.id);
    }
    static void pageFailed(View* view, const CustomError& error) {
        // A null screen gets no failure report.
        if (view) view->calls.push_back("failed " + error.localizedDescription());
    }
};

class GardenerListPresenter : public ProviderListPresenter<GardenerListRows, GardenerListPresenter> {
public:
    GardenerListPresenter(const std::shared_ptr<GardenerListView>& view, std::shared_ptr<GardenerRouter> router,
                          std::shared_ptr<GardenerInteractor> interactor, const GardenerListArguments& arguments)
        : ProviderListPresenter(view, std::move(router), std::move(interactor), arguments),
          soilID(arguments.soilID) {}

    // Exposes heldCount for the assertions; it is nullopt until a reply arrives, then the reply's
    // record total (12 below).
    std::optional<int> count() const { return heldCount(); }
    void gardeners(Result<GardenerPage> result) override { pageReplied(std::move(result)); }

    std::optional<std::int64_t> soilID;

protected:
    // The filter request carries the soil id from the arguments, or 0 when none was given.
    void askFilteredPage(GardenerInteractor& interactor, int page) override {
        interactor.asked.push_back("soil " + std::to_string(soilID.value_or(0)) + " " + std::to_string(page));
    }
};

// Builds a reply of `count` gardeners numbered from `from`; odd numbers get no id, so
// gardeners(10, 0, 12, 2) gives ids only to G0, G2, G4, G6 and G8.
GardenerPage gardeners(int count, int from, std::int64_t totalRecords, std::int64_t totalPages) {
    GardenerPage model{totalRecords, totalPages, std::vector<Gardener>{}};
    for (int index = from; index < from + count; ++index)
        model.data->push_back(Gardener{index % 2 ? std::nullopt : std::optional("g" + std::to_string(index)),
                                       "G" + std::to_string(index)});
    return model;
}

struct Opened {
    std::shared_ptr<GardenerListView> view = std::make_shared<GardenerListView>();
    std::shared_ptr<GardenerRouter> router = std::make_shared<GardenerRouter>();
    std::shared_ptr<GardenerInteractor> interactor = std::make_shared<GardenerInteractor>();
    std::shared_ptr<GardenerListPresenter> presenter;

    // Makes the presenter and then calls viewDidLoad as a screen would, so the first request has
    // already been made when a test looks.
    explicit Opened(const GardenerListArguments& arguments) {
        presenter = GardenerListPresenter::make(view, router, interactor, arguments);
        presenter->viewDidLoad();
    }
};

TEST(ProviderListPresenterTest, EachWayOfOpeningAsksItsOwnPagesAndNamesItsTitle) {
    // A category id asks for pages by category. A name alone asks nothing. A search without text
    // still asks, with an empty string, which gives the two spaces. A filter asks by soil and
    // takes its title from the module.
    const struct {
        GardenerListArguments arguments;
        const char* firstRequest;  // nullptr: nothing is asked
        const char* title;
    } cases[] = {
        {{4, "Roses", FromPage::ViewAll, std::nullopt, std::nullopt}, "category 4 1", "Roses"},
        {{std::nullopt, "Roses", FromPage::ViewAll, std::nullopt, std::nullopt}, nullptr, "Roses"},
        {{std::nullopt, std::nullopt, FromPage::Search, "tulip", std::nullopt}, "search tulip 1", "Search Result"},
        {{std::nullopt, std::nullopt, FromPage::Search, std::nullopt, std::nullopt}, "search  1", "Search Result"},
        {{std::nullopt, std::nullopt, FromPage::Filter, std::nullopt, 3}, "soil 3 1", "By soil"},
    };
    LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Opened list(c.arguments);
        EXPECT_EQ(list.presenter->getCategoryName(), c.title);
        if (c.firstRequest) {
            EXPECT_EQ(list.interactor->asked, (std::vector<std::string>{c.firstRequest}));
        } else {
            EXPECT_TRUE(list.interactor->asked.empty());
        }
    }
}

TEST(ProviderListPresenterTest, KeepsTheCountTextAndTheRowsAndOpensOnlyListedProviders) {
    LogCapture log;
    Opened list({7, "Roses", FromPage::ViewAll, std::nullopt, std::nullopt});
    EXPECT_EQ(list.presenter->count(), std::nullopt);
    // The first page holds 10 of 12 records over 2 pages.
    list.presenter->gardeners(Result<GardenerPage>::success(gardeners(10, 0, 12, 2)));
    list.presenter->loadMore();
    // This failure answers the page-2 request, so the page is taken back, and the next loadMore
    // asks for page 2 again, as the expected requests show.
    list.presenter->gardeners(Result<GardenerPage>::failure(CustomError("down", 500)));
    list.presenter->loadMore();
    list.presenter->gardeners(Result<GardenerPage>::success(gardeners(2, 10, 12, 2)));

    EXPECT_EQ(list.interactor->asked,
              (std::vector<std::string>{"category 7 1", "category 7 2", "category 7 2"}));
    ASSERT_EQ(list.view->calls.size(), 10u);
    EXPECT_EQ(list.view->calls[0], "setUp");
    EXPECT_EQ(list.view->calls[2], "success");
    EXPECT_EQ(list.view->calls[4], "hideSpinner") << "the failed page is taken back first";
    EXPECT_EQ(list.view->calls[5], "failed down");
    EXPECT_EQ(list.view->calls[8], "insert 2");
    EXPECT_EQ(list.presenter->count(), 12);

    // Rows -1 and 12 are outside the 12 held records. Rows 1 and 11 are odd and have no id, so
    // only row 0 can open.
    for (int row : {-1, 0, 1, 11, 12}) {
        GardenerCell cell;
        list.presenter->configureCell(cell, row);
        list.presenter->didItemSelected(row);
        // Out-of-range rows still pass through fillRow, with an empty name, which gives "row ".
        EXPECT_EQ(cell.text, row >= 0 && row < 12 ? "row G" + std::to_string(row) : "row ") << row;
    }
    EXPECT_EQ(list.router->opened, (std::vector<std::string>{"g0"})) << "only a listed provider with an id opens";
}

}  // namespace
}  // namespace quil
