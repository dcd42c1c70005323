#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/server/SandboxData.h"
#include "sandbox/server/SandboxRoutes.h"

namespace sandbox {

// The car vertical, from "car/providers.json" and "car/pre-car-services.json". Every list is paged
// by "page" (from 1) and "pageSize" (default 10), with "totalRecords" and "totalPages"; a page
// past the end is empty; a malformed number answers 400.
//  - GET "CarServices/CarServiceCategories" ("MainCategoryId" 5): the categories, each with a strip
//    of at most 8 of its providers; another main category has none.
//  - GET "CarServices/GetProvidersByCategoryId" ("categoryId"): all providers of a category.
//  - GET "CarServices": by "searchQuery" (a case-insensitive part of the name; an empty text finds
//    nothing) and/or by "brands", "locations" (an area id) and "services".
//  - GET "CarServices/PreCarServices" ("MainCategoryId" 5): brands, cities with areas, services.
class CarRoutes : public SandboxRoutes {
public:
    static constexpr int carMainCategoryId = 5;
    static constexpr std::size_t stripLength = 8;

    explicit CarRoutes(const SandboxData& data);
    void addTo(RouteTable& table) const override;

private:
    struct Provider {
        std::string json;  // the reply's provider object
        std::string name;
        std::int64_t categoryId = 0;
        std::vector<std::int64_t> brandIds;
        std::vector<std::int64_t> areaIds;
        std::vector<std::int64_t> serviceIds;
    };
    struct Category {
        std::int64_t id = 0;
        std::string name;
    };
    struct Paging {
        long long page = 1;
        long long pageSize = 10;
    };

    SandboxReply categories(const SandboxRequest& request) const;
    SandboxReply providersByCategory(const SandboxRequest& request) const;
    SandboxReply carServices(const SandboxRequest& request) const;
    SandboxReply preCarServices(const SandboxRequest& request) const;

    // The page asked for; an error reply for a malformed one.
    static std::optional<SandboxReply> readPaging(const SandboxRequest& request, Paging& paging);
    // {"status":true,"totalRecords":..,"totalPages":..,"pageSize":..,"currentPage":..,"data":[..]}
    static SandboxReply pagedReply(const std::vector<std::string>& items, const Paging& paging);
    std::vector<const Provider*> providersOf(std::int64_t categoryId) const;

    std::vector<Category> categories_;
    std::vector<Provider> providers_;
    std::string preCarServices_;
};

}  // namespace sandbox
