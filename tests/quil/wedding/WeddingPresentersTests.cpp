/*
 * Tests the provider page presenter and the package details presenter on their own, with recording
 * fakes around them. RecordingPage and RecordingPackageScreen log each view call as name(argument)
 * through CallLog. The recording interactors keep the presenter they are handed and every id asked
 * for, and the routers override nothing. PageModule and PackageModule wire a presenter through its
 * make, which hands the presenter to the interactor but sends no request. viewDidLoad sends the
 * request, and a reply decoded from JSON is then fed straight to the presenter.
 */
#include "quil/core/json/JsonCoding.h"
#include "quil/wedding/package-details/WeddingPackageDetialsInteractorProtocol.h"
#include "quil/wedding/package-details/WeddingPackageDetialsPresenter.h"
#include "quil/wedding/package-details/WeddingPackageDetialsRouterProtocol.h"
#include "quil/wedding/package-details/WeddingPackageDetialsViewProtocol.h"
#include "quil/wedding/provider-page/WeddingDetailsViewProtocol.h"
#include "quil/wedding/provider-page/WeddingDetialsInteractorProtocol.h"
#include "quil/wedding/provider-page/WeddingDetialsPresenter.h"
#include "quil/wedding/provider-page/WeddingDetialsRouterProtocol.h"

#include "tests/support/CallLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

// Joins the text of each item with commas; an empty list gives an empty text, which shows as
// name() in the logs. For A, B and C it gives A,B,C.
template <typename T, typename Text>
std::string joined(const std::vector<T>& items, Text text) {
    std::string all;
    for (const auto& item : items) all += (all.empty() ? "" : ",") + text(item);
    return all;
}

class RecordingPage : public WeddingDetailsViewProtocol, public CallLog {
public:
    void setRating(std::int64_t rating) override { record("setRating", std::to_string(rating)); }
    void setName(const std::string& name) override { record("setName", name); }
    void setProviderId(const std::string& id) override { record("setProviderId", id); }
    void setImageUrl(const std::string& imageUrl) override { record("setImageUrl", imageUrl); }
    void setSliderImages(const std::vector<std::string>& img) override {
        record("setSliderImages", joined(img, [](const std::string& path) { return path; }));
    }
    void setAbout(const std::string& about) override { record("setAbout", about); }
    void branch(int branch) override { record("branch", std::to_string(branch)); }
    void branches(const std::vector<ServiceBranch>& branches) override {
        // A branch without a name shows as ?.
        record("branches", joined(branches, [](const ServiceBranch& b) { return b.name.value_or("?"); }));
    }
    void weddingContact(const std::vector<ServiceContacts>& contacts) override {
        record("weddingContact", joined(contacts, [](const ServiceContacts& c) { return c.value; }));
    }
    void weddingPackages(const std::vector<WeddingPackages>& packages) override {
        record("weddingPackages", joined(packages, [](const WeddingPackages& p) { return p.id; }));
    }
    void weddingDetailsType(WeddingDetailsType type) override { record("weddingDetailsType", toString(type)); }
    void fetchDataSuccess() override { record("fetchDataSuccess"); }
    void goToFirstFlag() override { record("goToFirstFlag"); }
    void showError(const CustomError& error) override { record("showError", std::to_string(error.statusCode)); }
};

// Keeps the output only weakly and records each request as id/category, for example wed-7/3.
class RecordingInteractor : public WeddingDetialsInteractorProtocol {
public:
    std::weak_ptr<WeddingDetailsInteractorOutputProtocol> output;
    std::vector<std::string> requests;

    void viewDidLoad(const std::shared_ptr<WeddingDetailsInteractorOutputProtocol>& presenter) override {
        output = presenter;
    }
    void getWeddingDetails(const std::string& id, std::int64_t categoryID) override {
        // Records the request only; no reply comes back, so each test feeds the presenter itself.
        requests.push_back(id + "/" + std::to_string(categoryID));
    }
};

class NoDetailsRouter : public WeddingDetialsRouterProtocol {};

// A JSON that does not decode fails the test with the decoder's error, and the presenter is still
// fed a success holding a default model.
template <typename Model>
Result<Model> decoded(const std::string& json) {
    std::string error;
    auto model = JsonCoding::decode<Model>(std::string_view(json), error);
    EXPECT_TRUE(model) << error;
    return Result<Model>::success(model.value_or(Model{}));
}

struct PageModule {
    std::shared_ptr<RecordingPage> page = std::make_shared<RecordingPage>();
    std::shared_ptr<RecordingInteractor> interactor = std::make_shared<RecordingInteractor>();
    std::shared_ptr<WeddingDetialsPresenter> presenter;

    // Defaults to id wed-7 in category 3; either can be left out to test the absent case.
    explicit PageModule(std::optional<std::string> id = "wed-7", std::optional<std::int64_t> categoryID = 3) {
        presenter = WeddingDetialsPresenter::make(page, std::make_shared<NoDetailsRouter>(), interactor, std::move(id),
                                                  categoryID);
    }
    void reply(const std::string& json) { presenter->weddingDetails(decoded<WeddingDetialsModel>(json)); }
};

// A reply with data calls the view thirteen times, fetchDataSuccess first and goToFirstFlag last,
// with the branch count before the branch names. Missing members become 0, empty text and NONE.
// Without data, absent or null, the view gets no call.
TEST(WeddingDetialsPresenter, AReplyMakesTheThirteenCallsInOrderWithDefaultsForWhatIsMissing) {
    struct Case {
        const char* what;
        std::string json;
        std::vector<std::string> calls;
    };
    // Type 2 reads as Product, and an image name keeps its space as given.
    const std::vector<Case> cases = {
        {"every member",
         R"({"status": true, "data": {"id": "wed-1", "name": "Royal", "logoUrl": "l.png", "about": "About",
            "rating": 4, "type": 2, "branches": [{"name": "A"}, {"name": "B"}, {"name": "C"}],
            "contacts": [{"value": "0100", "type": 5}], "packages": [{"id": "p1", "title": "T", "price": 1}],
            "images": ["a.png", "b c.png"]}})",
         {"fetchDataSuccess()", "setRating(4)", "setName(Royal)", "setProviderId(wed-1)", "branch(3)",
          "branches(A,B,C)", "setImageUrl(l.png)", "setSliderImages(a.png,b c.png)", "setAbout(About)",
          "weddingContact(0100)", "weddingPackages(p1)", "weddingDetailsType(Product)", "goToFirstFlag()"}},
        {"only an id",
         R"({"status": true, "data": {"id": "wed-2"}})",
         {"fetchDataSuccess()", "setRating(0)", "setName()", "setProviderId(wed-2)", "branch(0)", "branches()",
          "setImageUrl()", "setSliderImages()", "setAbout()", "weddingContact()", "weddingPackages()",
          "weddingDetailsType(NONE)", "goToFirstFlag()"}},
        {"no data", R"({"status": true})", {}},
        {"null data", R"({"status": true, "data": null})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PageModule module;
        module.reply(c.json);
        EXPECT_EQ(module.page->calls, c.calls);
    }
}

// A failure reaches the view once, through showError with the status code, and through no other
// call.
TEST(WeddingDetialsPresenter, AFailureOnlyReachesShowError) {
    PageModule module;
    module.presenter->weddingDetails(
        Result<WeddingDetialsModel>::failure(CustomError{"Server error", 500, std::nullopt, ""}));
    EXPECT_EQ(module.page->calls, std::vector<std::string>{"showError(500)"});
}

// The hook runs on the fifth call, branch, and drops the test's last hold on the page; that
// watched expires shows the presenter does not keep the page alive.
TEST(WeddingDetialsPresenter, APageGoneMidwayGetsNoFurtherCall) {
    PageModule module;
    std::weak_ptr<RecordingPage> watched = module.page;
    auto calls = std::make_shared<std::vector<std::string>>();
    module.page->trigger = "branch";
    module.page->onTrigger = [&module, calls] {
        *calls = module.page->calls;
        module.page.reset();  // the page leaves the stack during the fifth call
    };
    module.reply(R"({"status": true, "data": {"name": "Royal"}})");
    EXPECT_TRUE(watched.expired());
    // Five calls were logged when the page went: fetchDataSuccess through branch.
    EXPECT_EQ(calls->size(), 5u);
}

// An absent id becomes empty text and an absent category becomes 0, so the request reads /0.
TEST(WeddingDetialsPresenter, TheRequestGoesOutWhenThePageLoadsWithEmptyTextAndZeroForWhatIsAbsent) {
    struct Case {
        std::optional<std::string> id;
        std::optional<std::int64_t> categoryID;
        std::string requested;
    };
    for (const Case& c : {Case{"wed-7", 3, "wed-7/3"}, Case{std::nullopt, std::nullopt, "/0"}}) {
        PageModule module(c.id, c.categoryID);
        EXPECT_TRUE(module.interactor->requests.empty()) << "configuring sends nothing";
        // make has already set the presenter as the interactor's output.
        EXPECT_EQ(module.interactor->output.lock(), module.presenter);
        module.presenter->viewDidLoad();
        EXPECT_EQ(module.interactor->requests, std::vector<std::string>{c.requested});
    }
}

// Logs each screen call as RecordingPage does.
class RecordingPackageScreen : public WeddingPackageDetialsViewProtocol, public CallLog {
public:
    void showError(const CustomError& error) override { record("showError", std::to_string(error.statusCode)); }
    void initialSetup() override { record("initialSetup"); }
    void hideSkeleton() override { record("hideSkeleton"); }
    void showSkeleton() override { record("showSkeleton"); }
    void setImages(const std::vector<std::string>& images) override {
        record("setImages", joined(images, [](const std::string& path) { return path; }));
    }
    void packageTitle(const std::string& title) override { record("packageTitle", title); }
    void setPrice(const std::string& price) override { record("setPrice", price); }
    void setAbout(const std::string& about) override { record("setAbout", about); }
    void setDetails(const std::string& details) override { record("setDetails", details); }
    void setType(WeddingDetailsType type) override { record("setType", toString(type)); }
};

class RecordingPackageInteractor : public WeddingPackageDetialsInteractorProtocol {
public:
    std::weak_ptr<WeddingPackageDetialsInteractorOutputProtocol> output;
    std::vector<std::string> requests;

    void viewDidLoad(const std::shared_ptr<WeddingPackageDetialsInteractorOutputProtocol>& presenter) override {
        output = presenter;
    }
    void getPackageDetails(const std::string& id) override { requests.push_back(id); }
};

class NoPackageRouter : public WeddingPackageDetialsRouterProtocol {};

struct PackageModule {
    std::shared_ptr<RecordingPackageScreen> screen = std::make_shared<RecordingPackageScreen>();
    std::shared_ptr<RecordingPackageInteractor> interactor = std::make_shared<RecordingPackageInteractor>();
    std::shared_ptr<WeddingPackageDetialsPresenter> presenter;

    // Defaults to hall-gold; nullopt tests a package without an id.
    explicit PackageModule(std::optional<std::string> id = "hall-gold") {
        presenter = WeddingPackageDetialsPresenter::make(screen, std::make_shared<NoPackageRouter>(), interactor,
                                                         std::move(id));
    }
};

// Loading gives initialSetup, showSkeleton and the request. A reply hides the skeleton and then
// fills images, details, about, title, price and type in that order. The details go through
// unchanged, bars and all, and the price keeps its decimals: 1250.75 stays 1250.75, 3000 becomes
// 3000.0, and a missing price 0.0. Type 1 reads as Package.
TEST(WeddingPackageDetialsPresenter, TheLoadSetsUpAsksAndFillsInOrderWithPlainDecimalPrices) {
    struct Case {
        const char* what;
        std::string json;
        std::vector<std::string> filled;
    };
    const std::vector<Case> cases = {
        {"every member",
         R"({"status": true, "data": {"about": "A", "details": "x|y", "subtitle": "S", "type": 1, "id": "p",
            "title": "Gold", "price": 1250.75, "images": ["a.png", "b.png"]}})",
         {"setImages(a.png,b.png)", "setDetails(x|y)", "setAbout(A)", "packageTitle(Gold)", "setPrice(1250.75)",
          "setType(Package)"}},
        {"a whole price", R"({"status": true, "data": {"price": 3000}})",
         {"setImages()", "setDetails()", "setAbout()", "packageTitle()", "setPrice(3000.0)", "setType(NONE)"}},
        {"every member absent", R"({"status": true, "data": {}})",
         {"setImages()", "setDetails()", "setAbout()", "packageTitle()", "setPrice(0.0)", "setType(NONE)"}},
        {"no data", R"({"status": true})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PackageModule module;
        EXPECT_EQ(module.interactor->output.lock(), module.presenter);
        module.presenter->viewDidLoad();
        EXPECT_EQ(module.interactor->requests, std::vector<std::string>{"hall-gold"});
        // Without data, only hideSkeleton follows the two loading calls.
        module.presenter->details(decoded<WeddingPackagesModel>(c.json));
        // The three calls every case shares, before its fill calls.
        std::vector<std::string> expected{"initialSetup()", "showSkeleton()", "hideSkeleton()"};
        expected.insert(expected.end(), c.filled.begin(), c.filled.end());
        EXPECT_EQ(module.screen->calls, expected);
    }
}

// Without viewDidLoad no setup call precedes them; the skeleton is hidden before the error shows.
TEST(WeddingPackageDetialsPresenter, AFailureHidesThePlaceholdersAndReachesShowErrorAlone) {
    PackageModule module;
    module.presenter->details(Result<WeddingPackagesModel>::failure(CustomError{"offline", 1, std::nullopt, ""}));
    EXPECT_EQ(module.screen->calls, (std::vector<std::string>{"hideSkeleton()", "showError(1)"}));
}

// The skeleton is shown and, with no request, nothing hides it.
TEST(WeddingPackageDetialsPresenter, WithoutAnIdNothingIsAsked) {
    PackageModule module(std::nullopt);
    module.presenter->viewDidLoad();
    EXPECT_TRUE(module.interactor->requests.empty());
    EXPECT_EQ(module.screen->calls, (std::vector<std::string>{"initialSetup()", "showSkeleton()"}));
}

}  // namespace
}  // namespace quil
