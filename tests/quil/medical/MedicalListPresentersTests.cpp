// The paging and row filling of the two medical list presenters, against journalling stand-ins
// for their screen, interactor and cells.
#include "MedicalScreenFixture.h"

#include "quil/medical/operations/AllOperationCellProtocol.h"
#include "quil/medical/operations/AllOperationInteractorProtocol.h"
#include "quil/medical/operations/AllOperationPresenter.h"
#include "quil/medical/operations/AllOperationRouterProtocol.h"
#include "quil/medical/operations/AllOperationViewProtocol.h"
#include "quil/medical/providers/AllMedicalProvidersCellProtocol.h"
#include "quil/medical/providers/AllMedicalProvidersInteractorProtocol.h"
#include "quil/medical/providers/AllMedicalProvidersPresenter.h"
#include "quil/medical/providers/AllMedicalProvidersRouterProtocol.h"
#include "quil/medical/providers/AllMedicalProvidersViewProtocol.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace quil {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

// One view journalling both screens' calls.
class JournalView : public AllMedicalProvidersViewProtocol, public AllOperationViewProtocol {
public:
    // Each call appends a fixed word to the shared journal, so a test reads the exact order of
    // view calls from one vector.
    explicit JournalView(Journal& journal) : journal_(journal) {}
    void initalSetup() override { journal_.push_back("initalSetup"); }
    void success() override { journal_.push_back("success"); }
    void noData() override { journal_.push_back("noData"); }
    void loadMoreSpinner() override { journal_.push_back("spinner"); }
    void loadmoreHideSpinner() override { journal_.push_back("hideSpinner"); }
    // Writes "insert" then section:row per path, e.g. rows 10 to 12 of section 0 give "insert 0:10
    // 0:11 0:12"; an empty list leaves a bare "insert".
    void insertNewRows(const std::vector<IndexPath>& at) override {
        std::string rows = "insert";
        for (const auto& path : at) rows += " " + std::to_string(path.section) + ":" + std::to_string(path.row());
        journal_.push_back(rows);
    }

private:
    Journal& journal_;
};

// Both fetches write the same "category N page P" line, which is why one expected journal fits
// both presenters.
class JournalInteractor : public AllMedicalProvidersInteractorProtocol, public AllOperationInteractorProtocol {
public:
    explicit JournalInteractor(Journal& journal) : journal_(journal) {}
    // Left empty: the tests drive the presenters' replies by hand instead.
    void viewDidLoad(const std::shared_ptr<AllMedicalProvidersInteractorOutputProtocol>&) override {}
    void viewDidLoad(const std::shared_ptr<AllOperationInteractorOutputProtocol>&) override {}
    void getAllMedicalProviders(int catId, int currentPage) override { ask(catId, currentPage); }
    void getAllOperations(int catId, int currentPage) override { ask(catId, currentPage); }

private:
    void ask(int catId, int page) {
        journal_.push_back("category " + std::to_string(catId) + " page " + std::to_string(page));
    }
    Journal& journal_;
};

// Routing does nothing; no test here follows a row to its details.
class NoRouter : public AllMedicalProvidersRouterProtocol, public AllOperationRouterProtocol {
public:
    void goToDetails() override {}
};

// Records every setter in call order with a prefix; the provider and operation setters for rate
// and price share prefixes, so a line is read by its position as well as its text.
class TextsCell : public AllMedicalProvidersCellProtocol, public AllOperationCellProtocol {
public:
    void doctorName(const std::string& with) override { texts.push_back("name " + with); }
    void categoryName(const std::string& with) override { texts.push_back("category " + with); }
    void setRate(const std::string& with) override { texts.push_back("rate " + with); }
    // Joins the image path and the fallback avatar name with " or ", so both arguments show in one
    // line.
    void setImage(const std::string& image, const std::string& with) override {
        texts.push_back("image " + image + " or " + with);
    }
    void setPrice(const std::string& with) override { texts.push_back("price " + with); }
    void operationName(const std::string& with) override { texts.push_back("operation " + with); }
    void rate(const std::string& with) override { texts.push_back("rate " + with); }
    void price(const std::string& with) override { texts.push_back("price " + with); }
    void operationImage(const std::string& with) override { texts.push_back("image " + with); }
    void isFav(bool with) override { texts.push_back(with ? "heart" : "no heart"); }
    std::vector<std::string> texts;
};

// Sets only startFrom and id; every other member stays at its default, which the row tests treat
// as absent.
CatMedicalProvider doctor(double startFrom) {
    CatMedicalProvider provider;
    provider.startFrom = startFrom;
    provider.id = "d";
    return provider;
}

// Fills the page with copies of doctor(1); a nullopt totalPages stands for a reply without that
// member.
CatMedicalProviderModel medicalPage(int providers, std::optional<std::int64_t> totalPages) {
    CatMedicalProviderModel model;
    model.status = true;
    model.totalPages = totalPages;
    model.data.assign(static_cast<std::size_t>(providers), doctor(1));
    return model;
}

// The operations are default-constructed; only their number matters to the paging tests.
medical::SubCategoryModel operationsPage(int operations, std::optional<std::int64_t> totalPages) {
    medical::SubCategoryModel model;
    model.status = true;
    model.totalPages = totalPages;
    model.data.resize(static_cast<std::size_t>(operations));
    return model;
}

CustomError offline() { return CustomError{"offline", 1, std::nullopt, ""}; }

class MedicalListPresentersTests : public MedicalScreenFixture {
protected:
    // Base setup runs first; both presenters share one view and one interactor, so their calls
    // land in one journal and each looped test clears it between lists.
    void SetUp() override {
        MedicalScreenFixture::SetUp();
        view = std::make_shared<JournalView>(journal);
        interactor = std::make_shared<JournalInteractor>(journal);
        medicalList = AllMedicalProvidersPresenter::make(view, std::make_shared<NoRouter>(), interactor);
        operationsList = AllOperationPresenter::make(view, std::make_shared<NoRouter>(), interactor);
    }

    // Both lists run one scenario through the same steps.
    struct Steps {
        // Adapters that let every scenario run unchanged against either presenter.
        std::function<void()> viewDidLoad, loadMore;
        std::function<void(int providers, std::optional<std::int64_t> totalPages)> arrive;
        std::function<void()> fail;
        std::function<int()> count;
        // Points into the presenter the fixture owns, so it stays valid for the whole test; both
        // presenters convert to PagingState.
        PagingState* paging;
    };
    // Builds fresh adapters on each call; they capture this, so they must not outlive the fixture.
    std::vector<Steps> bothLists() {
        return {
            {[this] { medicalList->viewDidLoad(); }, [this] { medicalList->loadMore(); },
             [this](int n, auto total) { medicalList->allMedicalProviders(Result<CatMedicalProviderModel>::success(medicalPage(n, total))); },
             [this] { medicalList->allMedicalProviders(Result<CatMedicalProviderModel>::failure(offline())); }, [this] { return medicalList->providersCount(); },
             medicalList.get()},
            {[this] { operationsList->viewDidLoad(); }, [this] { operationsList->loadMore(); },
             [this](int n, auto total) { operationsList->services(Result<medical::SubCategoryModel>::success(operationsPage(n, total))); },
             [this] { operationsList->services(Result<medical::SubCategoryModel>::failure(offline())); }, [this] { return operationsList->serviceCount(); },
             operationsList.get()},
        };
    }

    Journal journal;
    std::shared_ptr<JournalView> view;
    std::shared_ptr<JournalInteractor> interactor;
    std::shared_ptr<AllMedicalProvidersPresenter> medicalList;
    std::shared_ptr<AllOperationPresenter> operationsList;
};

// Trace: page 1 brings "success"; loadMore asks page 2, a second loadMore while loading asks
// nothing; page 2's ten rows are inserted after the first ten as 0:10 to 0:19; page 3's three
// become 0:20 to 0:22, for 23 rows; a loadMore on page 3 of 3 only hides the spinner.
TEST_F(MedicalListPresentersTests, PagesThroughCategorySevenToTheEnd) {
    for (auto& list : bothLists()) {
        journal.clear();
        list.viewDidLoad();
        list.arrive(10, 3);
        list.loadMore();
        list.loadMore();  // a page is loading: nothing more is asked
        list.arrive(10, 3);
        list.loadMore();
        list.arrive(3, 3);
        list.loadMore();  // the last page is held
        EXPECT_THAT(journal, ElementsAre("initalSetup", "category 7 page 1", "success", "spinner", "category 7 page 2",
                                         "hideSpinner", "insert 0:10 0:11 0:12 0:13 0:14 0:15 0:16 0:17 0:18 0:19",
                                         "hideSpinner", "spinner", "category 7 page 3", "insert 0:20 0:21 0:22",
                                         "hideSpinner", "hideSpinner"));
        EXPECT_EQ(list.count(), 23);
        EXPECT_FALSE(list.paging->isfeatching);
    }
    // Counted over both lists: one first page each, and two further pages each.
    EXPECT_EQ(count("FROM DID Load"), 2);
    EXPECT_EQ(count("FROM LOAD MORE"), 4);
}

// With currentPage preset to 4, the provider list still asks page 1 on load while the operations
// list asks page 4.
TEST_F(MedicalListPresentersTests, TheProviderListAsksForPageOneItselfAndTheOperationsListForItsCurrentPage) {
    medicalList->currentPage = 4;
    operationsList->currentPage = 4;
    medicalList->viewDidLoad();
    operationsList->viewDidLoad();
    EXPECT_THAT(journal, ElementsAre("initalSetup", "category 7 page 1", "initalSetup", "category 7 page 4"));
}

// A failed first page makes no view call; a failed page 2 clears isfeatching and keeps currentPage
// at 1, so the next loadMore asks page 2 again.
TEST_F(MedicalListPresentersTests, AFailedFurtherPageIsAskedAgainAndAFailedFirstPageChangesNothing) {
    for (auto& list : bothLists()) {
        journal.clear();
        list.viewDidLoad();
        list.fail();
        EXPECT_THAT(journal, ElementsAre("initalSetup", "category 7 page 1")) << "no view call for the first page";
        list.arrive(10, 2);
        list.loadMore();
        list.fail();
        EXPECT_FALSE(list.paging->isfeatching);
        EXPECT_EQ(list.paging->currentPage, 1);
        list.loadMore();
        // Zero new rows journal a bare "insert" line, then the spinner is hidden.
        list.arrive(0, 2);  // a further page that adds nothing inserts no rows and still ends the loading
        EXPECT_THAT(journal, ElementsAre("initalSetup", "category 7 page 1", "success", "spinner", "category 7 page 2",
                                         "hideSpinner", "spinner", "category 7 page 2", "insert", "hideSpinner"));
        EXPECT_EQ(list.count(), 10);
        EXPECT_FALSE(list.paging->isfeatching);
    }
    // rfind with position 0 is a prefix test, here for lines starting with "error ".
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("error ", 0) == 0; }))
        << "the provider list prints the error after \"error \"";
    EXPECT_TRUE(logged("error")) << "the operations list prints \"error\" alone";
}

// An empty first page shows noData; a later first-page answer without totalPages counts as the
// last page, so loadMore only hides the spinner and asks nothing.
TEST_F(MedicalListPresentersTests, AnEmptyFirstPageOrOneWithoutTotalPagesEndsTheList) {
    for (auto& list : bothLists()) {
        journal.clear();
        list.viewDidLoad();
        list.arrive(0, 4);
        list.arrive(10, std::nullopt);  // a later first answer replaces the list
        list.loadMore();
        EXPECT_THAT(journal, ElementsAre("initalSetup", "category 7 page 1", "noData", "success", "hideSpinner"));
        EXPECT_EQ(list.count(), 10);
    }
}

struct ProviderRowCase {
    const char* language;
    CatMedicalProvider provider;
    std::vector<std::string> texts;
};

TEST_F(MedicalListPresentersTests, AProviderRowGetsFinishedTextsInOrder) {
    CatMedicalProvider full = doctor(12500.4);
    full.name = "Dr. Amal";
    full.providerType = "Dentist";
    full.rate = 4;
    full.image = "uploads/a.png";
    full.type = 2;
    CatMedicalProvider typeThree = doctor(2.5);
    typeThree.type = 3;
    typeThree.rate = 4.5;
    CatMedicalProvider typeOne = doctor(1234567.5);
    typeOne.type = 1;
    const std::vector<ProviderRowCase> cases = {
        {"en", full,
         {"category Dentist", "name Dr. Amal", "rate 4.0", "image uploads/a.png or hospitalAvatar",
          "price 12,500EGP/Month"}},
        {"en", typeThree, {"category ", "name ", "rate 4.5", "image  or doctorAvatar", "price 2EGP/Month"}},
        {"en", doctor(3.5), {"category ", "name ", "rate 1.0", "image  or doctorAvatar", "price 4EGP/Month"}},
        {"en", doctor(std::numeric_limits<double>::infinity()),
         {"category ", "name ", "rate 1.0", "image  or doctorAvatar", "price EGP/Month"}},
        {"ar", full,
         {"category Dentist", "name Dr. Amal", "rate 4.0", "image uploads/a.png or hospitalAvatar",
          "price ١٢,٥٠٠جنيه/شهر"}},
        {"ar", typeOne, {"category ", "name ", "rate 1.0", "image  or doctorAvatar", "price ١,٢٣٤,٥٦٨جنيه/شهر"}},
    };
    for (const auto& c : cases) {
        // Labelled by language and price, since several cases share every other text.
        SCOPED_TRACE(std::string(c.language) + " " + c.texts.back());
        useLanguage(c.language);
        // A one-element list, so row 0 is the case's provider.
        medicalList->catMedicalProviders = {c.provider};
        TextsCell cell;
        medicalList->configureCell(cell, 0);
        EXPECT_EQ(cell.texts, c.texts);
    }
}

// An operation's rate shows without a decimal ("5"), unlike a provider's; 45000.5 rounds to
// 45,000. After switching to Arabic only the price and heart lines are rechecked.
TEST_F(MedicalListPresentersTests, AnOperationRowGetsItsTextsAndHeart) {
    medical::SubCategory operation;
    operation.operationName = "LASIK";
    operation.categoryName = "Eyes";
    operation.rate = 5;
    operation.startFrom = 45000.5;
    operation.isFavourite = true;
    operation.owner.imageUrl = "uploads/o.png";
    operationsList->allOperations = {operation};
    TextsCell cell;
    operationsList->configureCell(cell, 0);
    EXPECT_THAT(cell.texts, ElementsAre("category Eyes", "operation LASIK", "image uploads/o.png",
                                        "price 45,000EGP/Month", "rate 5", "heart"));
    useLanguage("ar");
    operationsList->allOperations[0].isFavourite = false;
    cell.texts.clear();
    operationsList->configureCell(cell, 0);
    EXPECT_EQ(cell.texts[3], "price ٤٥,٠٠٠جنيه/شهر");
    EXPECT_EQ(cell.texts[5], "no heart");
}

TEST_F(MedicalListPresentersTests, ARowOutsideTheListGetsEmptyTexts) {
    // -1, 0 and 5 all miss the empty list; every setter is still called, with empty texts, and the
    // provider rate is empty here rather than the "1.0" an in-range row without a rate gets.
    for (int row : {-1, 0, 5}) {
        TextsCell providerRow;
        medicalList->configureCell(providerRow, row);
        EXPECT_THAT(providerRow.texts,
                    ElementsAre("category ", "name ", "rate ", "image  or doctorAvatar", "price "));
        TextsCell operationRow;
        operationsList->configureCell(operationRow, row);
        EXPECT_THAT(operationRow.texts,
                    ElementsAre("category ", "operation ", "image ", "price ", "rate ", "no heart"));
    }
}

// Once the fixture drops its view pointer, replies reach no view, yet the provider list still
// stores its three rows.
TEST_F(MedicalListPresentersTests, AReplyForAGoneScreenChangesNothingVisible) {
    medicalList->viewDidLoad();
    operationsList->viewDidLoad();
    view.reset();
    journal.clear();
    medicalList->allMedicalProviders(Result<CatMedicalProviderModel>::success(medicalPage(3, 1)));
    operationsList->services(Result<medical::SubCategoryModel>::success(operationsPage(3, 1)));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(medicalList->providersCount(), 3);
}

}  // namespace
}  // namespace quil
