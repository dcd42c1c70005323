/*
 * Tests FinishingDetailsPresenter on its own, with recording fakes in place of the page,
 * interactor and router. RecordingPage turns each view call into a CallLog entry of the form
 * name(argument), so a test can compare the full call sequence. `Module` builds the presenter
 * through `make` with a configured id. Its `reply` decodes a provider object holding the required
 * members and passes the success result straight to `finishingDetails`, as the interactor would.
 * The tests check the order of calls, defaults for missing values, the failure path, a page freed
 * partway through, and loading.
 */
#include "quil/core/json/JsonCoding.h"
#include "quil/finishing/provider-page/FinishingDetailsInteractorProtocol.h"
#include "quil/finishing/provider-page/FinishingDetailsPresenter.h"
#include "quil/finishing/provider-page/FinishingDetailsRouterProtocol.h"
#include "quil/finishing/provider-page/FinishingDetailsViewProtocol.h"

#include "tests/support/CallLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace quil {
namespace {

// Each override records its name and a text form of its argument; lists are recorded by size only,
// so the tests check counts and order, not contents.
class RecordingPage : public FinishingDetailsViewProtocol, public CallLog {
public:
    // Default stream formatting prints 4.0 as "4" and 4.5 as "4.5", which is what the expected
    // call strings rely on.
    void setRating(double rating) override {
        std::ostringstream text;
        text << rating;
        record("setRating", text.str());
    }
    void setName(const std::string& name) override { record("setName", name); }
    void setProviderId(const std::string& id) override { record("setProviderId", id); }
    void setImageUrl(const std::string& imageUrl) override { record("setImageUrl", imageUrl); }
    void setAbout(const std::string& about) override { record("setAbout", about); }
    void finishingContacts(const std::vector<ServiceContacts>& contacts) override {
        record("finishingContacts", std::to_string(contacts.size()));
    }
    void FinishingBranches(const std::vector<ServiceBranch>& branches) override {
        record("FinishingBranches", std::to_string(branches.size()));
    }
    void fetchDataSuccess() override { record("fetchDataSuccess", ""); }
    void goToFirstFlag() override { record("goToFirstFlag", ""); }
    void numBranch(int num) override { record("numBranch", std::to_string(num)); }
    // Tells an absent list ("none") apart from an empty one ("[]"); each present element is
    // followed by a semicolon, so a.png and b.png record as "[a.png;b.png;]".
    void showImages(const std::optional<std::vector<std::string>>& images) override {
        std::string joined = images ? "[" : "none";
        for (const auto& image : images.value_or(std::vector<std::string>{})) joined += image + ";";
        record("showImages", images ? joined + "]" : joined);
    }
    void finishingPackages(const std::vector<FinishingPackages>& packages) override {
        record("finishingPackages", std::to_string(packages.size()));
    }
    void providerType(std::int64_t type) override { record("providerType", std::to_string(type)); }
    void ShowtotalProviderCost(double cost) override {
        std::ostringstream text;
        text << cost;
        record("ShowtotalProviderCost", text.str());
    }
    void showError(const CustomError& error) override { record("showError", std::to_string(error.statusCode)); }
    void initSetup() override { record("initSetup", ""); }
};

// `viewDidLoad` stores the presenter weakly as its output, and `getFinishingDetails` only records
// the id, so no reply ever comes back through this fake.
class RecordingInteractor : public FinishingDetailsInteractorProtocol {
public:
    std::weak_ptr<FinishingDetailsInteractorOutputProtocol> output;
    std::vector<std::string> requests;

    void viewDidLoad(const std::shared_ptr<FinishingDetailsInteractorOutputProtocol>& presenter) override {
        output = presenter;
    }
    void getFinishingDetails(const std::string& id) override { requests.push_back(id); }
};

// A router with no overrides, since none of these tests navigate.
class NoRouter : public FinishingDetailsRouterProtocol {};

struct Module {
    std::shared_ptr<RecordingPage> page = std::make_shared<RecordingPage>();
    std::shared_ptr<RecordingInteractor> interactor = std::make_shared<RecordingInteractor>();
    std::shared_ptr<FinishingDetailsPresenter> presenter;

    // The configured id defaults to fin-7, which differs from the reply's id so the tests can tell
    // the two apart.
    explicit Module(const std::string& id = "fin-7") {
        presenter = FinishingDetailsPresenter::make(page, std::make_shared<NoRouter>(), interactor, id);
    }

    // Delivers a provider object as the client would after a successful decode.
    void reply(const std::string& providerMembers) {
        std::string error;
        // The base object holds every required member; `providerMembers` is appended after them. A
        // key given again there, such as rating or productType, is the value the presenter
        // receives, as the expected setRating(4.5) and providerType(2) show.
        auto model = JsonCoding::decode<FinishingDetailsModel>(
            R"({"status": true, "data": {"rating": 4, "reviews": 2, "productType": 1, "isFavourite": true,
                "pricingType": "m2", "categoryId": 3, "subCategoryId": 4)" +
                (providerMembers.empty() ? "" : ", " + providerMembers) + "}}",
            error);
        // ASSERT inside this helper only returns from `reply`, so a decode failure shows up as the
        // error message plus a mismatched call list.
        ASSERT_TRUE(model) << error;
        presenter->finishingDetails(Result<FinishingDetailsModel>::success(std::move(*model)));
    }
};

// A full reply gives fetchDataSuccess first, then each field in a fixed order, and goToFirstFlag
// last; numBranch and FinishingBranches both come from the three branches.
TEST(FinishingDetailsPresenter, AFullReplyMakesTheFourteenCallsInOrder) {
    Module module;
    module.reply(R"("id": "from-reply", "name": "Nile", "rating": 4.5, "logoUrl": "logo.png", "imageUrl": "cover.png",
        "about": "About us", "images": ["a.png", "b.png"], "branches": [{"name": "a"}, {"name": "b"}, {"name": "c"}],
        "contacts": [{"value": "0100", "type": 5}], "productType": 2, "pricePerMeter": 2500.4,
        "packageDtos": [{"id": "1", "name": "P", "pricingType": "m2"}])");
    EXPECT_EQ(module.page->calls,
              (std::vector<std::string>{"fetchDataSuccess()", "setRating(4.5)", "setName(Nile)",
                                        "setProviderId(from-reply)", "numBranch(3)", "setImageUrl(logo.png)",
                                        "setAbout(About us)", "finishingContacts(1)", "FinishingBranches(3)",
                                        "showImages([a.png;b.png;])", "providerType(2)", "finishingPackages(1)",
                                        "ShowtotalProviderCost(2500.4)", "goToFirstFlag()"}));
    // The services tab gets the configured id, not the reply's.
    EXPECT_EQ(module.presenter->getID(), "fin-7");
}

TEST(FinishingDetailsPresenter, MissingValuesGoOnAsEmptyTextsListsAndZeroButImagesStayAbsent) {
    struct Case {
        const char* members;
        const char* images;
    };
    // Missing and null images both give showImages(none), while an empty list stays present as
    // "[]". A null pricePerMeter gives a cost of 0, as a missing one does.
    for (const Case& c : {Case{"", "showImages(none)"}, Case{R"("images": null, "branches": [])", "showImages(none)"},
                          Case{R"("images": [], "pricePerMeter": null)", "showImages([])"}}) {
        SCOPED_TRACE(c.members);
        Module module;
        module.reply(c.members);
        EXPECT_EQ(module.page->calls,
                  (std::vector<std::string>{"fetchDataSuccess()", "setRating(4)", "setName()", "setProviderId()",
                                            "numBranch(0)", "setImageUrl()", "setAbout()", "finishingContacts(0)",
                                            "FinishingBranches(0)", c.images, "providerType(1)",
                                            "finishingPackages(0)", "ShowtotalProviderCost(0)", "goToFirstFlag()"}));
    }
}

// A failed result makes only the showError call, carrying the error's status code; no field setter
// runs.
TEST(FinishingDetailsPresenter, AFailureOnlyReachesShowError) {
    Module module;
    module.presenter->finishingDetails(
        Result<FinishingDetailsModel>::failure(CustomError{"Server error", 500, std::nullopt, ""}));
    EXPECT_EQ(module.page->calls, std::vector<std::string>{"showError(500)"});
}

TEST(FinishingDetailsPresenter, APageGoneMidwayGetsNoFurtherCall) {
    Module module;
    std::weak_ptr<RecordingPage> watched = module.page;
    auto calls = std::make_shared<std::vector<std::string>>();
    // `trigger` and `onTrigger` are set so the callback runs on the setName call. It copies the
    // log so far and drops the module's reference to the page.
    module.page->trigger = "setName";
    module.page->onTrigger = [&module, calls] {
        *calls = module.page->calls;
        module.page.reset();  // the page leaves the stack during the third call
    };
    module.reply(R"("name": "Nile")");
    // The page being freed shows the presenter held it only weakly, and the copied log shows the
    // presenter stopped calling after setName.
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(*calls, (std::vector<std::string>{"fetchDataSuccess()", "setRating(4)", "setName(Nile)"}));
}

// Building the module sends no request but already points the interactor's output at the
// presenter. `viewDidLoad` then calls initSetup on the page and requests the configured id,
// sending even an empty one unchanged.
TEST(FinishingDetailsPresenter, LoadingSetsThePageUpThenAsksForTheConfiguredId) {
    for (const std::string id : {"fin-7", ""}) {
        Module module(id);
        EXPECT_TRUE(module.interactor->requests.empty());
        EXPECT_EQ(module.interactor->output.lock(), module.presenter);
        module.presenter->viewDidLoad();
        EXPECT_EQ(module.page->calls, std::vector<std::string>{"initSetup()"});
        // An empty id is still sent.
        EXPECT_EQ(module.interactor->requests, std::vector<std::string>{id});
        EXPECT_EQ(module.presenter->getID(), id);
    }
}

}  // namespace
}  // namespace quil
