/*
 * Unit tests for the home presenter, run against gmock doubles of its view, router and interactor
 * and a recording cell, with console output captured through a swapped sink. Each test first
 * builds the presenter through `makePresenter` or `HomePresenter::make`, which registers it with
 * the interactor. It then drives one entry point: `viewDidLoad`, `services`, `configureCell` or
 * `didItemSelected`. The tests check the calls that reach the doubles, their order where
 * `InSequence` is used, the captured log lines and `modulesCount`.
 */
#include "quil/home/home/HomeInteractorProtocol.h"
#include "quil/home/home/HomePresenter.h"
#include "quil/home/home/HomeRouterProtocol.h"
#include "quil/home/home/HomeViewProtocol.h"

#include "platform/foundation/Console.h"
#include "quil/core/PlatformNames.h"

#include "BuildSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::InSequence;

class MockHomeView : public HomeViewProtocol {
public:
    MOCK_METHOD(void, initUI, (), (override));
    MOCK_METHOD(void, reload, (), (override));
    MOCK_METHOD(void, showError, (const CustomError&), (override));
};

class MockHomeRouter : public HomeRouterProtocol {
public:
    MOCK_METHOD(void, goToService, (), (override));
    MOCK_METHOD(void, goToCarts, (), (override));
};

class MockHomeInteractor : public HomeInteractorProtocol {
public:
    MOCK_METHOD(void, viewDidLoad, (const std::shared_ptr<HomeInteractorOutputProtocol>&), (override));
    MOCK_METHOD(void, getServices, (const std::string&, const std::string&), (override));
};

// Keeps each title it is given, in call order, so a test can compare every `configureCell` result
// at once; images are dropped.
class RecordingCell : public HomeCellProtocol {
public:
    void setServiceName(const std::string& with) override { names.push_back(with); }
    void setServiceImage(const std::string&) override {}
    std::vector<std::string> names;
};

class HomePresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The previous sink is kept so TearDown can put it back, because this lambda captures the
        // fixture and must not outlive it.
        previousSink_ = Console::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override { Console::setSink(previousSink_); }

    // Every presenter built here must call the interactor's `viewDidLoad` exactly once during
    // `make`, so tests that only care about later calls need not repeat this expectation.
    std::shared_ptr<HomePresenter> makePresenter(HomePresenter::VendorIdentifierSource vendorIdentifier) {
        EXPECT_CALL(*interactor, viewDidLoad(_)).Times(1);
        return HomePresenter::make(view, router, interactor, std::move(vendorIdentifier));
    }

    // Builds a successful reply with status true that carries exactly the given module kinds, in
    // the given order.
    static Result<AuthenticationModel> modules(std::vector<QUILModulesEnum> list) {
        AuthenticationModel model;
        model.status = true;
        model.data.modules = std::move(list);
        return Result<AuthenticationModel>::success(model);
    }

    std::shared_ptr<MockHomeView> view = std::make_shared<MockHomeView>();
    std::shared_ptr<MockHomeRouter> router = std::make_shared<MockHomeRouter>();
    std::shared_ptr<MockHomeInteractor> interactor = std::make_shared<MockHomeInteractor>();
    std::vector<std::string> lines;

private:
    Console::Sink previousSink_;
};

TEST_F(HomePresenterTest, RegistersItselfAsTheInteractorsOutputWhenMade) {
    std::shared_ptr<HomeInteractorOutputProtocol> output;
    // The argument is captured so the test can check that `make` hands the interactor the very
    // presenter it returns.
    EXPECT_CALL(*interactor, viewDidLoad(_)).WillOnce([&](const auto& presenter) { output = presenter; });
    auto presenter = HomePresenter::make(view, router, interactor, [] { return std::optional<std::string>("D"); });
    EXPECT_EQ(output, presenter);
}

TEST_F(HomePresenterTest, StartsTheUIThenAuthenticatesWithTheFixedClientAndTheVendorIdentifier) {
    auto presenter = makePresenter([] { return std::optional<std::string>("DEVICE-ID"); });
    // `InSequence` makes the test fail if `getServices` comes before `initUI`, not only if either
    // is missing.
    InSequence order;
    EXPECT_CALL(*view, initUI());
    EXPECT_CALL(*interactor, getServices(std::string(QUIL_CLIENT_ID_VALUE), std::string("DEVICE-ID")));
    presenter->viewDidLoad();
}

TEST_F(HomePresenterTest, WithoutAVendorIdentifierSendsNothingAndKeepsThePlaceholders) {
    auto presenter = makePresenter([] { return std::optional<std::string>(); });
    EXPECT_CALL(*view, initUI());
    EXPECT_CALL(*interactor, getServices(_, _)).Times(0);
    presenter->viewDidLoad();
    // A missing vendor identifier is reported only as a single "error" line, and the module list
    // stays unset (`nullopt`) rather than empty.
    EXPECT_THAT(lines, ElementsAre("error"));
    EXPECT_EQ(presenter->modulesCount(), std::nullopt);
}

TEST_F(HomePresenterTest, AFailureOnlyPrintsErrorAndKeepsTheList) {
    // A null identifier source is enough here, since these tests never call `viewDidLoad`.
    auto presenter = makePresenter(nullptr);
    EXPECT_CALL(*view, reload()).Times(1);
    presenter->services(modules({QUILModulesEnum::Cart}));
    EXPECT_CALL(*view, showError(_)).Times(0);
    // After a list of one module has arrived, a failing reply must neither show an error on the
    // view nor reload it again, and the count stays 1.
    presenter->services(Result<AuthenticationModel>::failure(CustomError("bad", 500)));
    EXPECT_EQ(lines.back(), "error");
    EXPECT_EQ(presenter->modulesCount(), 1);
}

TEST_F(HomePresenterTest, TitlesAndRoutesEachModuleKindAndIgnoresRowsOutsideTheList) {
    auto presenter = makePresenter(nullptr);
    EXPECT_CALL(*view, reload());
    presenter->services(modules({QUILModulesEnum::Services, QUILModulesEnum::FinancialProfile,
                                 QUILModulesEnum::Favorite, QUILModulesEnum::Cart}));

    RecordingCell cell;
    // Rows -1 and 4 lie outside the four-module list and must record no title. Inside it, Services
    // is titled "Our services", Cart is titled "Cart", and the other two kinds get empty titles.
    for (int row = -1; row <= 4; ++row) presenter->configureCell(cell, row);
    EXPECT_THAT(cell.names, ElementsAre("Our services", "", "", "Cart"));

    InSequence order;
    EXPECT_CALL(*router, goToService());
    EXPECT_CALL(*router, goToCarts());
    // Over the same rows, only the Services and Cart entries route, in list order. The other two
    // kinds and the out-of-range rows call neither router method.
    for (int row = -1; row <= 4; ++row) presenter->didItemSelected(row);
}

TEST_F(HomePresenterTest, ASelectionBeforeTheListArrivedDoesNothing) {
    auto presenter = makePresenter(nullptr);
    EXPECT_CALL(*router, goToService()).Times(0);
    EXPECT_CALL(*router, goToCarts()).Times(0);
    // With no list yet, `modulesCount` has nothing to index, so row 0 neither routes nor titles
    // the cell.
    presenter->didItemSelected(0);
    RecordingCell cell;
    presenter->configureCell(cell, 0);
    EXPECT_TRUE(cell.names.empty());
}

}  // namespace
}  // namespace quil
