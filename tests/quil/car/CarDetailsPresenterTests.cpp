/*
 * Tests CarDetailsPresenter alone, with fakes in place of the page and the interactor.
 * RecordingPage logs each view call with its argument through CallLog, and RecordingInteractor
 * keeps the presenter handed to it and the ids requested. Module builds the presenter with
 * CarDetailsPresenter::make, decodes a JSON body and passes it to carDetails as a success. The
 * tests fix the order of the page calls, the defaults for missing values, the failure path, the
 * case where the page disappears mid-reply, and when the request goes out.
 */
#include "quil/car/provider-page/CarDetailsInteractorProtocol.h"
#include "quil/car/provider-page/CarDetailsPresenter.h"
#include "quil/car/provider-page/CarDetailsRouterProtocol.h"
#include "quil/car/provider-page/CarDetailsViewProtocol.h"
#include "quil/core/json/JsonCoding.h"

#include "tests/support/CallLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

// Each call is logged as "name(argument)", as the expected vectors show.
class RecordingPage : public CarDetailsViewProtocol, public CallLog {
public:
    void setRating(std::int64_t rating) override { record("setRating", std::to_string(rating)); }
    void setName(const std::string& name) override { record("setName", name); }
    void setProviderId(const std::string& id) override { record("setProviderId", id); }
    void setImageUrl(const std::string& imageUrl) override { record("setImageUrl", imageUrl); }
    void setAbout(const std::string& about) override { record("setAbout", about); }
    // Lists are logged as a single string: contacts and branches as a count, brands as the first
    // group's name or "", services joined with commas.
    void carContact(const std::vector<ServiceContacts>& contact) override {
        record("carContact", std::to_string(contact.size()));
    }
    void carBrand(const std::vector<BrandType>& carBrand) override {
        record("carBrand", carBrand.empty() ? "" : carBrand[0].name);
    }
    void carBranches(const std::vector<ServiceBranch>& carBranches) override {
        record("carBranches", std::to_string(carBranches.size()));
    }
    void fetchDataSuccess() override { record("fetchDataSuccess", ""); }
    void goToFirstFlag() override { record("goToFirstFlag", ""); }
    void getServices(const std::vector<std::string>& services) override {
        std::string joined;
        for (const auto& service : services) joined += (joined.empty() ? "" : ",") + service;
        record("getServices", joined);
    }
    void numBranch(int num) override { record("numBranch", std::to_string(num)); }
    void showError(const CustomError& error) override { record("showError", std::to_string(error.statusCode)); }
};

class RecordingInteractor : public CarDetailsInteractorProtocol {
public:
    std::weak_ptr<CarDetailsInteractorOutputProtocol> output;
    std::vector<std::string> requests;

    // Holds the presenter weakly, so the fake never keeps it alive. make sets this up before
    // viewDidLoad is called.
    void viewDidLoad(const std::shared_ptr<CarDetailsInteractorOutputProtocol>& presenter) override { output = presenter; }
    // Records the id instead of sending a request.
    void getCarDetails(const std::string& id) override { requests.push_back(id); }
};

// Overrides nothing, because none of these tests route anywhere.
class NoRouter : public CarDetailsRouterProtocol {};

struct Module {
    std::shared_ptr<RecordingPage> page = std::make_shared<RecordingPage>();
    std::shared_ptr<RecordingInteractor> interactor = std::make_shared<RecordingInteractor>();
    std::shared_ptr<CarDetailsPresenter> presenter;

    // The configured id defaults to "car-7". Passing "" or nullopt tests the path without an id.
    explicit Module(std::optional<std::string> id = "car-7") {
        presenter = CarDetailsPresenter::make(page, std::make_shared<NoRouter>(), interactor, std::move(id));
    }

    // Delivers a reply body as the client would after a successful decode.
    void reply(const std::string& json) {
        std::string error;
        auto model = JsonCoding::decode<CarDetailsModel>(std::string_view(json), error);
        // A failed assert leaves reply before the presenter is called, so a bad fixture body fails
        // the test rather than sending an empty model.
        ASSERT_TRUE(model) << error;
        presenter->carDetails(Result<CarDetailsModel>::success(std::move(*model)));
    }
};

TEST(CarDetailsPresenter, AFullReplyMakesTheTwelveCallsInOrder) {
    Module module;
    module.reply(R"({"status": true, "data": {"id": "from-reply", "name": "Nile", "rating": 4, "logoUrl": "logo.png",
        "imageUrl": "cover.png", "about": "About us", "services": ["Tyres", "Oil"],
        "branches": [{"name": "a"}, {"name": "b"}, {"name": "c"}], "contacts": [{"value": "0100", "type": 5}],
        "brandTypes": [{"name": "Korean"}]}})");
    // fetchDataSuccess comes first and goToFirstFlag last. numBranch gets the branch count, and
    // setImageUrl gets logoUrl, not imageUrl.
    EXPECT_EQ(module.page->calls,
              (std::vector<std::string>{"fetchDataSuccess()", "setRating(4)", "setName(Nile)", "setProviderId(from-reply)",
                                        "numBranch(3)", "setImageUrl(logo.png)", "setAbout(About us)", "carContact(1)",
                                        "carBrand(Korean)", "carBranches(3)", "getServices(Tyres,Oil)",
                                        "goToFirstFlag()"}));
    // The services tab gets the configured id, not the reply's.
    EXPECT_EQ(module.presenter->getID(), "car-7");
}

TEST(CarDetailsPresenter, MissingValuesGoOnAsZeroEmptyTextsAndEmptyLists) {
    const std::vector<std::string> defaults{"fetchDataSuccess()", "setRating(0)", "setName()", "setProviderId()",
                                            "numBranch(0)", "setImageUrl()", "setAbout()", "carContact(0)",
                                            "carBrand()", "carBranches(0)", "getServices()", "goToFirstFlag()"};
    // No status, null data, empty data, and data with only empty or null members. imageUrl alone
    // does not count, since setImageUrl takes logoUrl.
    for (const char* json : {R"({"status": true})", R"({"status": true, "data": null})", R"({"data": {}})",
                             R"({"data": {"branches": [], "rating": null, "imageUrl": "cover.png"}})"}) {
        SCOPED_TRACE(json);
        Module module;
        module.reply(json);
        EXPECT_EQ(module.page->calls, defaults);
    }
}

TEST(CarDetailsPresenter, AFailureOnlyReachesShowError) {
    Module module;
    // A failure skips all twelve data calls.
    module.presenter->carDetails(Result<CarDetailsModel>::failure(CustomError{"Server error", 500, std::nullopt, ""}));
    EXPECT_EQ(module.page->calls, std::vector<std::string>{"showError(500)"});
}

TEST(CarDetailsPresenter, APageGoneMidwayGetsNoFurtherCall) {
    Module module;
    std::weak_ptr<RecordingPage> watched = module.page;
    auto calls = std::make_shared<std::vector<std::string>>();
    // When setName is logged, the callback copies the log so far and drops the module's only
    // strong reference to the page.
    module.page->trigger = "setName";
    module.page->onTrigger = [&module, calls] {
        *calls = module.page->calls;
        module.page.reset();  // the page leaves the stack during the third call
    };
    module.reply(R"({"data": {"name": "Nile"}})");
    // Nothing else held the page, so it was freed during the call. The presenter must then stop
    // instead of calling it again.
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(*calls, (std::vector<std::string>{"fetchDataSuccess()", "setRating(0)", "setName(Nile)"}));
}

TEST(CarDetailsPresenter, TheRequestGoesOutOnlyWhenThePageLoadsWithTheConfiguredId) {
    struct Case {
        std::optional<std::string> id;
        std::string requested;
    };
    // An empty id and a missing id both lead to a request for "".
    for (const Case& c : {Case{"car-7", "car-7"}, Case{"", ""}, Case{std::nullopt, ""}}) {
        Module module(c.id);
        // Building the module wires the interactor's output but sends nothing. Only viewDidLoad
        // requests.
        EXPECT_TRUE(module.interactor->requests.empty());
        EXPECT_EQ(module.interactor->output.lock(), module.presenter);
        module.presenter->viewDidLoad();
        EXPECT_EQ(module.interactor->requests, std::vector<std::string>{c.requested});
        EXPECT_EQ(module.presenter->getID(), c.requested);
    }
}

}  // namespace
}  // namespace quil
