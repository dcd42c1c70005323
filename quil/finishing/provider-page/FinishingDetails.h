#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/core/records/ServiceBranch.h"
#include "quil/core/records/ServiceContacts.h"
#include "quil/finishing/provider-page/FinishingPackages.h"
#include "quil/finishing/provider-page/FinishingProductType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// One finishing provider as its page reads it. "rating", "reviews", "productType", "isFavourite",
// "pricingType", "categoryId" and "subCategoryId" are required: a reply without one of them fails
// as a whole, even though the page shows only the rating and the product type. Every other member
// is optional (an empty list is a value, a missing or null one is not).
struct FinishingDetails {
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> logoUrl;
    std::optional<std::string> imageUrl;
    std::optional<std::string> about;
    double rating = 0;
    double reviews = 0;
    std::optional<std::vector<std::string>> locations;
    // Image paths below the asset base URL, in slideshow order.
    std::optional<std::vector<std::string>> images;
    std::optional<std::vector<ServiceContacts>> contacts;
    std::optional<std::vector<ServiceBranch>> branches;
    // The provider's cost, shown when it sells neither packages nor products.
    std::optional<double> pricePerMeter;
    FinishingProductType productType = FinishingProductType::Package;
    bool isFavourite = false;
    std::string pricingType;
    std::optional<std::vector<FinishingPackages>> packageDtos;
    std::int64_t categoryId = 0;
    std::int64_t subCategoryId = 0;

    static const FieldTable<FinishingDetails>& fields();
};

}  // namespace quil
