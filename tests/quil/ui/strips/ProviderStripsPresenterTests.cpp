// The shared home presenter over a vertical that exists only here: what a new vertical writes is
// its records, its description and its presenter's own calls.
#include "quil/ui/strips/ProviderStripsPresenter.h"

#include "quil/ui/strips/ProviderStripsModule.h"

#include "quil/core/CustomError.h"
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

// A provider whose id is empty is never opened by openProvider below, so selecting it leaves the
// router untouched.
struct GardenProvider {
    std::optional<std::string> id;
    std::string name;
};

// An empty providers stands for a category with no strip list. providersOf then returns null, and
// the presenter reports nullopt as that row's count, as the second test shows, while its view-all
// still opens.
struct GardenCategory {
    std::int64_t id = 0;
    std::string title;
    std::optional<std::vector<GardenProvider>> providers;
};

// totalPages bounds paging: with 2, the first test's loadMore after the second page asks for
// nothing more.
struct GardenPage {
    std::optional<std::int64_t> totalPages;
    std::optional<std::vector<GardenCategory>> data;
};

using made_up::TextCell;
using GardenListArguments = made_up::ListArguments;

// Adds initUI and showError to the call journal the made-up view keeps, so a test can compare the
// whole order of calls; an error shows as "error " plus its description, e.g. "error first".
class GardenView : public made_up::JournalView {
public:
    void initUI() { calls.push_back("initUI"); }
    void showError(const CustomError& error) { calls.push_back("error " + error.localizedDescription()); }
};

// Writes each list opening as one line: "list", its origin, the category id or -1, its name or
// "-", and the search text or "-". A view-all on category 0 named C0 gives "list ViewAll 0 C0 -".
struct GardenRouter {
    std::vector<std::string> opened;
    void navigateToProvierList(const GardenListArguments& arguments) {
        opened.push_back("list " + toString(arguments.from) + " " + std::to_string(arguments.catId.value_or(-1)) + " " +
                         arguments.catName.value_or("-") + " " + arguments.searchText.value_or("-"));
    }
};

// Collects the page numbers the presenter asks for; its own viewDidLoad does nothing, so requests
// appear only through askForPage.
struct GardenInteractor {
    std::vector<int> askedPages;
    template <typename Presenter>
    void viewDidLoad(const std::shared_ptr<Presenter>&) {}
};

// The calls the view makes on the presenter; for_ is a category row and at an item in that row's
// strip.
class GardenPresenterProtocol {
public:
    virtual ~GardenPresenterProtocol() = default;
    virtual void viewDidLoad() = 0;
    virtual void refresh() = 0;
    virtual std::optional<int> categoriesCount() const = 0;
    virtual std::optional<int> carProvidersCount(int for_) const = 0;
    virtual void configureCarProviderCell(TextCell& cell, int for_, int at) = 0;
    virtual void configureCell(TextCell& cell, int at) = 0;
    virtual void loadMore() = 0;
    virtual void didItemSelected(int for_, int at) = 0;
    virtual void viewAllPressed(int for_) = 0;
};

// The interactor's reply; the tests call categories on the presenter directly to hand it a page or
// a failure.
class GardenOutput {
public:
    virtual ~GardenOutput() = default;
    virtual void categories(Result<GardenPage> result) = 0;
};

// The vertical's description: the shared presenter reaches its records, cells and navigation only
// through these type arguments and static members.
struct GardenHomeStrips
    : ProviderStripsModule<GardenCategory, GardenProvider, GardenPage, GardenListArguments, GardenView, GardenRouter,
                           GardenInteractor, GardenPresenterProtocol, GardenOutput, TextCell, TextCell> {
    // The count reported for a row outside the categories: rows 2 and -1 in the second test get 0.
    static constexpr std::optional<int> countOutsideTheList = 0;
    // With this set, the empty second page in the first test still reaches the view, as "insert
    // 0".
    static constexpr bool insertsEmptyPages = true;

    static void askForPage(Interactor& interactor, int page) { interactor.askedPages.push_back(page); }
    // Returns null when the category carries no list, which the presenter treats apart from an
    // empty list.
    static const std::vector<Provider>* providersOf(const Category& category) {
        return category.providers ? &*category.providers : nullptr;
    }
    static std::int64_t idOf(const Category& category) { return category.id; }
    static const std::string& nameOf(const Category& category) { return category.title; }
    static void fillCategory(CategoryCell& cell, const std::string& name) { cell.text = "category " + name; }
    // A null provider leaves the bare "card". That happens for items 2 and -1 of row 0 and for any
    // item of a row without a list.
    static void fillProvider(ProviderCell& cell, const Provider* provider) {
        cell.text = provider ? "card " + provider->name : "card";
    }
    // Opening needs an id; a provider without one is skipped silently.
    static void openProvider(Router& router, const Provider& provider) {
        if (provider.id) router.opened.push_back("provider " + *provider.id);
    }
};

class GardenPresenter : public ProviderStripsPresenter<GardenHomeStrips, GardenPresenter> {
public:
    using ProviderStripsPresenter::ProviderStripsPresenter;
    // Exposes the presenter's openSearch, which opens the list with no category, e.g. "list Search
    // -1 - roses".
    void search(const std::string& text) { openSearch(text); }
};

// Builds a page of categories numbered from `from`, each with two providers: one with id "p<n>"
// and name "P<n>", and one with no id. page(2, 0, 1) gives C0 and C1 out of a single page.
GardenPage page(int categories, int from, std::optional<std::int64_t> totalPages) {
    GardenPage model{totalPages, std::vector<GardenCategory>{}};
    for (int index = from; index < from + categories; ++index) {
        std::vector<GardenProvider> providers{{"p" + std::to_string(index), "P" + std::to_string(index)},
                                              {std::nullopt, "no id"}};
        model.data->push_back(GardenCategory{index, "C" + std::to_string(index), providers});
    }
    return model;
}

class ProviderStripsPresenterTests : public ::testing::Test {
protected:
    // make wires the presenter to the fixture's view, router and interactor, which the tests then
    // read back.
    void SetUp() override { presenter = GardenPresenter::make(view, router, interactor); }

    std::shared_ptr<GardenView> view = std::make_shared<GardenView>();
    std::shared_ptr<GardenRouter> router = std::make_shared<GardenRouter>();
    std::shared_ptr<GardenInteractor> interactor = std::make_shared<GardenInteractor>();
    std::shared_ptr<GardenPresenter> presenter;
    LogCapture log;
};

TEST_F(ProviderStripsPresenterTests, PagesThroughTheCategoriesTheDescriptionAsksFor) {
    // Here viewDidLoad is what asks for page 1; the fourth test skips it and sees only page 2
    // asked.
    presenter->viewDidLoad();
    EXPECT_EQ(presenter->categoriesCount(), std::nullopt) << "placeholders until a page arrives";
    EXPECT_EQ(presenter->carProvidersCount(0), std::nullopt);
    presenter->categories(Result<GardenPage>::success(page(10, 0, 2)));
    presenter->loadMore();
    presenter->loadMore();  // while page 2 loads nothing more is asked
    presenter->categories(Result<GardenPage>::success(page(0, 10, 2)));
    presenter->loadMore();  // the last page is held

    EXPECT_EQ(interactor->askedPages, (std::vector<int>{1, 2}));
    // Only one spinner appears: neither the ignored second loadMore nor the one past the last page
    // brings a spinner or a request.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"initUI", "success", "spinner", "hideSpinner", "insert 0",
                                                     "hideSpinner", "hideSpinner"}));
    // Ten rows remain, since the empty second page adds none.
    EXPECT_EQ(presenter->categoriesCount(), 10);
}

TEST_F(ProviderStripsPresenterTests, PositionsOutsideTheListsCountFillAndOpenNothing) {
    // One page of two categories; the second loses its list so its row counts as nullopt.
    GardenPage model = page(2, 0, 1);
    (*model.data)[1].providers.reset();  // a category without a strip list keeps its placeholders
    presenter->categories(Result<GardenPage>::success(std::move(model)));

    // Each case gives a row and an item, the count expected for the row, and the texts of the row
    // cell and the card cell. Items 2 and -1 lie outside row 0's two providers, and rows 2 and -1
    // lie outside the two categories.
    const struct {
        int row;
        int item;
        std::optional<int> count;
        const char* category;
        const char* card;
    } cases[] = {
        {0, 0, 2, "category C0", "card P0"},
        {0, 2, 2, "category C0", "card"},
        {0, -1, 2, "category C0", "card"},
        {1, 0, std::nullopt, "category C1", "card"},
        {2, 0, 0, "category ", "card"},
        {-1, 0, 0, "category ", "card"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.item));
        TextCell row;
        TextCell card;
        presenter->configureCell(row, c.row);
        presenter->configureCarProviderCell(card, c.row, c.item);
        EXPECT_EQ(presenter->carProvidersCount(c.row), c.count);
        EXPECT_EQ(row.text, c.category);
        EXPECT_EQ(card.text, c.card);
        // Selection and view-all run for every case; only positions inside the list reach the
        // router, as the expected list below shows.
        presenter->didItemSelected(c.row, c.item);
        presenter->viewAllPressed(c.row);
    }
    presenter->didItemSelected(0, 1);  // a provider without an id opens nothing
    presenter->search("roses");
    // Only item 0 of row 0 opens a provider. View-all opens row 0 three times (items 0, 2 and -1)
    // and row 1 once despite its missing list, while rows 2 and -1 open nothing.
    EXPECT_EQ(router->opened, (std::vector<std::string>{"provider p0", "list ViewAll 0 C0 -", "list ViewAll 0 C0 -",
                                                       "list ViewAll 0 C0 -", "list ViewAll 1 C1 -",
                                                       "list Search -1 - roses"}));
}

TEST_F(ProviderStripsPresenterTests, BeforeAnyListViewAllOpensTheListWithoutACategory) {
    // Before any page arrives, view-all opens the list with no category (-1 and "-").
    presenter->viewAllPressed(0);
    presenter->categories(Result<GardenPage>::failure(CustomError("first", 500)));
    presenter->viewAllPressed(4);  // a failed first page brings no list either
    presenter->categories(Result<GardenPage>::success(page(1, 0, 1)));
    // With one category loaded, row 4 lies outside the list and opens nothing, so only two
    // openings are expected.
    presenter->viewAllPressed(4);

    EXPECT_EQ(router->opened, (std::vector<std::string>{"list ViewAll -1 - -", "list ViewAll -1 - -"}));
}

TEST_F(ProviderStripsPresenterTests, AFailedPageShowsItsErrorAndAFurtherOneIsAskedAgain) {
    // A failed first page only shows its error; the count stays unknown.
    presenter->categories(Result<GardenPage>::failure(CustomError("first", 500)));
    EXPECT_EQ(presenter->categoriesCount(), std::nullopt);
    presenter->categories(Result<GardenPage>::success(page(10, 0, 3)));
    presenter->loadMore();
    presenter->categories(Result<GardenPage>::failure(CustomError("further", 500)));
    presenter->loadMore();

    // Page 2 is asked for twice: the failure ends the fetch, so the next loadMore asks for the
    // same page again instead of moving on.
    EXPECT_EQ(interactor->askedPages, (std::vector<int>{2, 2}));
    // The failed further page shows its error, and the next loadMore shows a fresh spinner.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"error first", "success", "spinner", "hideSpinner",
                                                     "error further", "spinner"}));
}

}  // namespace
}  // namespace quil
