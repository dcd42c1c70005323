// The page requests of the two medical lists as the sandbox receives them, letter for letter: the
// path, the query's keys in their order and their values.
#include "MedicalScreenFixture.h"

#include "quil/medical/operations/AllOperationInteractor.h"
#include "quil/medical/providers/AllMedicalProvidersInteractor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quil {
namespace {

class MedicalRequestsTests : public MedicalScreenFixture {};

struct PageRequestCase {
    std::string name;
    // Asks one page; the interactor it made stays alive until its request is answered.
    std::function<std::shared_ptr<void>()> ask;
    std::string path;
    std::string query;
};

std::function<std::shared_ptr<void>()> operationsPage(int catId, int page) {
    return [catId, page] {
        auto interactor = std::make_shared<AllOperationInteractor>();
        interactor->getAllOperations(catId, page);
        return interactor;
    };
}

std::function<std::shared_ptr<void>()> providersPage(int catId, int page) {
    return [catId, page] {
        auto interactor = std::make_shared<AllMedicalProvidersInteractor>();
        interactor->getAllMedicalProviders(catId, page);
        return interactor;
    };
}

TEST_F(MedicalRequestsTests, EachListAsksForItsPageWithExactlyItsPathAndQuery) {
    const std::vector<PageRequestCase> cases{
        {"operations, first page", operationsPage(7, 1), "/Categories/getSubCategoryOperations/7",
         "page=1&pageSize=10"},
        {"operations of another category, a further page", operationsPage(12, 3),
         "/Categories/getSubCategoryOperations/12", "page=3&pageSize=10"},
        {"providers, first page", providersPage(7, 1), "/Categories/getProvidersv2",
         "categoryId=7&page=1&pageSize=10"},
        {"providers of another category, a further page", providersPage(12, 2), "/Categories/getProvidersv2",
         "categoryId=12&page=2&pageSize=10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        const std::shared_ptr<void> sender = c.ask();
        drainRequestsAndImages();
        const auto recorded = server.requests();
        ASSERT_EQ(recorded.size(), 1u);
        EXPECT_EQ(recorded[0].method, "GET");
        EXPECT_EQ(recorded[0].path, c.path);
        EXPECT_EQ(recorded[0].query, c.query);
        EXPECT_TRUE(recorded[0].body.empty());
    }
}

}  // namespace
}  // namespace quil
