#pragma once

#include "quil/car/provider-page/BrandType.h"
#include "quil/core/json/FieldTableFwd.h"
#include "quil/core/records/ServiceBranch.h"
#include "quil/core/records/ServiceContacts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// One car-service provider as its page shows it. Every member is optional; an absent one stays
// absent (an empty list is not an absent one).
struct CarDetails {
    std::optional<bool> isVerified;
    std::optional<bool> isFavourite;
    // Whole stars.
    std::optional<std::int64_t> rating;
    std::optional<std::int64_t> reviews;
    std::optional<std::vector<std::string>> services;
    std::optional<std::vector<ServiceBranch>> branches;
    std::optional<std::vector<ServiceContacts>> contacts;
    std::optional<std::vector<BrandType>> brandTypes;
    // A text, never a number.
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> logoUrl;
    std::optional<std::string> imageUrl;
    std::optional<std::string> about;
    std::optional<std::int64_t> categoryId;
    std::optional<std::int64_t> subCategoryId;

    static const FieldTable<CarDetails>& fields();
};

}  // namespace quil
