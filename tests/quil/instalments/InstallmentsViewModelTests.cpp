/*
 * Exercises InstallmentsViewModel against the ScreenFixture's server. getInstallmentLookUp stores
 * its query parameters in param and sends a GET to /Installments. On a good reply it stores the
 * plans and calls the bind-installments callback. A failure is printed as one CustomError line and
 * leaves the plans, the error and the error callback untouched. When requests overlap the later
 * reply wins, and a view model released before its request goes out sends nothing.
 */
#include "quil/instalments/plans/InstallmentsViewModel.h"

#include "quil/core/enums/InstallmentLoockUpTypeEnum.h"

#include "ScreenFixture.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace quil {
namespace {

using sandbox::ScriptedReply;
using namespace std::chrono_literals;

// The request path shared by the lookup checks and by the scripted replies.
constexpr const char* plansPath = "/Installments";

class InstallmentsViewModelTests : public ScreenFixture {
protected:
    // The binding counter is installed before any lookup, so every delivery is counted.
    void SetUp() override {
        ScreenFixture::SetUp();
        viewModel = std::make_shared<InstallmentsViewModel>();
        viewModel->setBindInstallmentsToView([this] { ++bindings; });
    }

    // Looks up the plans of `type` the way the services tabs do and waits for the binding.
    void lookUpLikeATab(int type) {
        // The count is captured first, so waiting for it to rise means this lookup's reply has
        // been bound. The ASSERT only returns from this helper, so callers keep running after a
        // timeout.
        const int before = bindings;
        viewModel->getInstallmentLookUp(type, 0, "false", "");
        ASSERT_TRUE(runUntil([&] { return bindings > before; }));
    }

    // An absent plan list and an empty one both give no ids here. Tests that care check
    // data().has_value() separately.
    std::vector<std::int64_t> planIds() const {
        std::vector<std::int64_t> ids;
        if (viewModel->data())
            for (const auto& plan : *viewModel->data()) ids.push_back(plan.id);
        return ids;
    }

    std::shared_ptr<InstallmentsViewModel> viewModel;
    int bindings = 0;
};

// The query is expected with keys in alphabetical order and the space percent-encoded as %20.
// categoryId 0 is left out of both param and the query, while a negative one is sent.
TEST_F(InstallmentsViewModelTests, SendsTheLookUpParametersInTheQuery) {
    const struct {
        int type;
        int categoryId;
        const char* isCustom;
        const char* healthOpId;
        const char* query;
    } cases[] = {
        {7, 0, "false", "", "isCustomOperation=false&kelvornOperationId=&serviceType=7"},
        {5, 12, "false", "", "categoryId=12&isCustomOperation=false&kelvornOperationId=&serviceType=5"},
        {8, -3, "true", "op 9", "categoryId=-3&isCustomOperation=true&kelvornOperationId=op%209&serviceType=8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        // Requests are cleared so each case counts only its own request.
        server.clearRequests();
        const int before = bindings;
        viewModel->getInstallmentLookUp(c.type, c.categoryId, c.isCustom, c.healthOpId);
        // The parameters are kept, with the numbers as integers.
        EXPECT_EQ(viewModel->param.size(), c.categoryId == 0 ? 3u : 4u);
        EXPECT_TRUE(viewModel->param.at("serviceType").isInteger());
        EXPECT_EQ(viewModel->param.at("kelvornOperationId"), ParameterValue(std::string(c.healthOpId)));
        if (c.categoryId != 0) {
            EXPECT_EQ(viewModel->param.at("categoryId"), ParameterValue(c.categoryId));
        }
        ASSERT_TRUE(runUntil([&] { return bindings > before; }));
        const auto requests = requestsTo(plansPath);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "GET");
        EXPECT_EQ(requests[0].query, c.query);
    }
}

// The fixture's server gives each service type its own plan ids. Health gives an empty list that
// is still present, not absent.
TEST_F(InstallmentsViewModelTests, DeliversEachServiceTypesPlansThroughTheBinding) {
    const struct {
        InstallmentLoockUpTypeEnum type;
        std::vector<std::int64_t> ids;
    } cases[] = {
        {InstallmentLoockUpTypeEnum::Car, {701, 702, 703}},
        {InstallmentLoockUpTypeEnum::Wedding, {501, 502}},
        {InstallmentLoockUpTypeEnum::Finishing, {801, 802, 803, 804}},
        {InstallmentLoockUpTypeEnum::Health, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toString(c.type));
        const int before = bindings;
        lookUpLikeATab(rawValue(c.type));
        // Each lookup must bind exactly once, not once per plan.
        EXPECT_EQ(bindings, before + 1);
        ASSERT_TRUE(viewModel->data().has_value());
        EXPECT_EQ(planIds(), c.ids);
    }
    // Both fee equations are on offer.
    lookUpLikeATab(rawValue(InstallmentLoockUpTypeEnum::Finishing));
    EXPECT_EQ((*viewModel->data())[0].adminFeesEquation, InstallmentEquation::equation1);
    EXPECT_EQ((*viewModel->data())[1].adminFeesEquation, InstallmentEquation::equation2);
}

// A reply with status true but no data clears the earlier plans to absent, and the binding still
// fires.
TEST_F(InstallmentsViewModelTests, AReplyWithoutPlansClearsThemAndStillBinds) {
    lookUpLikeATab(7);
    server.scriptNextReply(plansPath, ScriptedReply::reply(200, R"({"status": true})"));
    lookUpLikeATab(7);
    EXPECT_EQ(bindings, 2);
    EXPECT_FALSE(viewModel->data().has_value());
}

// The server error, the non-JSON body, the unknown fee equation 3 and the dropped connection all
// print the generic message. Only status false passes the server's message through. Each must
// print exactly one line and keep the earlier plans.
TEST_F(InstallmentsViewModelTests, AFailedLookUpIsPrintedAndChangesNothing) {
    const struct {
        const char* what;
        ScriptedReply reply;
        const char* message;
    } cases[] = {
        {"server error", ScriptedReply::reply(500, R"({"status": false})"), "We.are.sorry.something.went.wrong"},
        {"status false", ScriptedReply::reply(200, R"({"status": false, "message": "closed"})"), "closed"},
        {"not JSON", ScriptedReply::reply(200, "<html>", "text/html"), "We.are.sorry.something.went.wrong"},
        {"one bad plan", ScriptedReply::reply(200, R"({"status": true, "data": [{"id": 1, "adminFeesEquation": 3,
            "numberOfMonths": 1, "adminFeesMonths": 1, "adminFeesMaxAmount": 1, "interestPerMonth": 0,
            "adminfeesPercentage": 0}]})"), "We.are.sorry.something.went.wrong"},
        {"dropped mid-body", ScriptedReply::droppedMidBody(R"({"status": true, "data": []})"),
         "We.are.sorry.something.went.wrong"},
    };
    // Type 5 loads plans 501 and 502, which every failure case below must leave in place.
    lookUpLikeATab(5);
    int errorBindings = 0;
    // The error callback is installed after the good lookup, to show that no failure ever calls
    // it.
    viewModel->setBindError([&] { ++errorBindings; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Captured output is cleared so each case counts only its own printed line.
        lines.clear();
        server.scriptNextReply(plansPath, c.reply);
        viewModel->getInstallmentLookUp(5, 0, "false", "");
        // drain is used rather than runUntil, because a failure gives no binding to wait for.
        drain();
        EXPECT_EQ(bindings, 1);
        EXPECT_EQ(planIds(), (std::vector<std::int64_t>{501, 502}));
        EXPECT_FALSE(viewModel->error().has_value());
        const std::string printed = std::string("CustomError(somethingBadHappened: \"") + c.message + "\"";
        // rfind(printed, 0) == 0 is a prefix test, so anything printed after the message does not
        // matter.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& line) { return line.rfind(printed, 0) == 0; }),
                  1);
    }
    EXPECT_EQ(errorBindings, 0);
}

TEST_F(InstallmentsViewModelTests, WhenLookUpsOverlapTheReplyThatArrivesLastStands) {
    // The type 7 reply is delayed by 400 ms so that the later type 5 reply arrives first.
    server.scriptNextReply(plansPath, ScriptedReply::reply(200, R"({"status": true, "data": []})").delayedBy(400ms));
    viewModel->getInstallmentLookUp(7, 0, "false", "");
    // The wait fixes the send order, so the first request has reached the server before the second
    // call is made.
    ASSERT_TRUE(runUntil([&] { return requestsTo(plansPath).size() == 1; }));
    viewModel->getInstallmentLookUp(5, 0, "false", "");
    // The later call's parameters are the kept ones.
    EXPECT_EQ(viewModel->param.at("serviceType"), ParameterValue(5));
    ASSERT_TRUE(runUntil([&] { return bindings == 1; }));
    EXPECT_EQ(planIds(), (std::vector<std::int64_t>{501, 502}));
    // The delayed empty reply then replaces plans 501 and 502, because nothing ties a reply to the
    // latest call.
    ASSERT_TRUE(runUntil([&] { return bindings == 2; }));
    EXPECT_TRUE(viewModel->data().has_value());
    EXPECT_EQ(planIds(), std::vector<std::int64_t>{});
}

TEST_F(InstallmentsViewModelTests, AReplyForAViewModelThatIsGoneIsDropped) {
    viewModel->getInstallmentLookUp(7, 0, "false", "");
    // The weak pointer proves that the test held the only strong reference.
    std::weak_ptr<InstallmentsViewModel> gone = viewModel;
    viewModel.reset();
    EXPECT_TRUE(gone.expired());
    drain();
    EXPECT_EQ(bindings, 0);
    // Beyond the existing note, a binding count of 0 shows that no callback ran after the release.
    EXPECT_EQ(requestsTo(plansPath).size(), 0u);  // nobody would read the reply: it is never sent
}

TEST_F(InstallmentsViewModelTests, StoringPlansBindsAndStoringAnErrorDoesNot) {
    // setData calls the binding even when given nullopt, while setError never does.
    viewModel->setData(std::vector<InstallmentValuesType>{InstallmentValuesType{}});
    EXPECT_EQ(bindings, 1);
    viewModel->setData(std::nullopt);
    EXPECT_EQ(bindings, 2);
    viewModel->setError(CustomError("x", 500));
    EXPECT_EQ(bindings, 2);
    EXPECT_EQ(viewModel->error(), std::optional<CustomError>(CustomError("x", 500)));
    // An empty callback is as good as one that does nothing.
    viewModel->setBindInstallmentsToView(nullptr);
    viewModel->setData(std::nullopt);
    ASSERT_TRUE(viewModel->bindInstallmentsToView());
    EXPECT_EQ(bindings, 2);
    // A fresh view model has no plans, no error and harmless callbacks.
    InstallmentsViewModel fresh;
    EXPECT_FALSE(fresh.data());
    EXPECT_FALSE(fresh.error());
    EXPECT_TRUE(fresh.param.empty());
    // Both default callbacks must be callable without setup.
    fresh.bindInstallmentsToView()();
    fresh.bindError()();
}

}  // namespace
}  // namespace quil
