#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/server/SandboxData.h"
#include "sandbox/server/SandboxRoutes.h"

namespace sandbox {

// The finishing vertical's browsing, from "finishing/finishing.json" (categories, providers and
// the one page that fails once). Every list is paged by "page" (from 1) and "pageSize" (default
// 10), with "totalRecords" and "totalPages"; a page past the end is empty; a malformed number
// answers 400.
//  - GET "Finishing/FinishingCategories": the categories, each with a strip ("finshingProviders")
//    of at most 8 of its providers.
//  - GET "Finishing/GetProvidersByCategoryId": by "categoryId", the providers of that category;
//    by "query", the providers whose name contains it (ASCII letters without regard to case; an
//    empty text finds nothing). Neither answers 400.
// The page named under "failOnce" of that category's list answers 500 the first time it is asked
// for, then as usual, so a client's retry can be seen.
class FinishingRoutes : public SandboxRoutes {
public:
    static constexpr std::size_t stripLength = 8;

    explicit FinishingRoutes(const SandboxData& data);
    void addTo(RouteTable& table) const override;

private:
    struct Provider {
        std::string json;  // the reply's provider object
        std::string name;
        long long categoryId = 0;
    };
    struct Category {
        long long id = 0;
        std::string name;
    };

    SandboxReply categories(const SandboxRequest& request) const;
    SandboxReply providersByCategory(const SandboxRequest& request) const;
    std::string categoryJSON(const Category& category) const;
    // True exactly once: the first request for the failing page of the failing category.
    bool failsNow(long long categoryId, long long page) const;

    std::vector<Category> categories_;
    std::vector<Provider> providers_;
    long long failingCategoryId_ = 0;
    long long failingPage_ = 0;
    mutable std::atomic<bool> failureArmed_{true};
};

}  // namespace sandbox
