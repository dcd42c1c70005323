#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/server/SandboxData.h"
#include "sandbox/server/SandboxRoutes.h"

namespace sandbox {

// The wedding vertical, from "wedding/wedding.json" (sub-categories, cities with areas, providers):
// - GET "Wedding/WeddingCategoriesWithFeatured" ("page", "pageSize", "MainCategoryId"): the
//   sub-categories, paged, each with the providers featured in it; only main category 11 has any.
// - GET "Wedding/GetProvidersByCategoryId" ("page", "pageSize", and any of "CategoryId", "CityId",
//   "Query"): the providers of that category, in that city, whose name contains the query
//   (ASCII letters without regard to case), paged.
// - GET "Wedding/preFilter": the sub-categories, the cities and every provider's names.
// Pages start at 1 and hold "pageSize" entries (10 by default); a page past the end is empty. A
// number parameter that is not a whole number, a page below 1, a page size outside 1 to 100, or a
// missing "MainCategoryId" answers 400.
class WeddingRoutes : public SandboxRoutes {
public:
    explicit WeddingRoutes(const SandboxData& data);
    void addTo(RouteTable& table) const override;

    // The main category whose sub-categories these are.
    static constexpr long long weddingMainCategoryId = 11;

private:
    struct Category {
        long long id = 0;
        std::string name;
    };
    struct Provider {
        // The provider as the lists send it, without the sandbox's own members.
        std::string json;
        std::string name;
        std::optional<long long> categoryId;
        std::vector<long long> cityIds;
        std::vector<long long> featuredIn;
    };

    SandboxReply categoriesWithFeatured(const SandboxRequest& request) const;
    SandboxReply providersByCategory(const SandboxRequest& request) const;
    std::string categoryJSON(const Category& category) const;

    std::vector<Category> categories_;
    std::vector<Provider> providers_;
    std::string preFilterReply_;
};

}  // namespace sandbox
