#pragma once

#include "quil/core/enums/WeddingDetailsType.h"
#include "quil/core/json/FieldTableFwd.h"
#include "quil/core/records/ServiceBranch.h"
#include "quil/core/records/ServiceContacts.h"
#include "quil/wedding/provider-page/WeddingPackages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// One wedding provider as its page shows it. Every member is optional: a missing or null one stays
// absent (an empty list is not an absent one); a wrong JSON type, a fractional rating or a "type"
// outside 1-3 fails the whole reply, at any depth.
struct WeddingDetails {
    // A text, never a number.
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> logoUrl;
    std::optional<std::string> about;
    // Whole stars.
    std::optional<std::int64_t> rating;
    std::optional<WeddingDetailsType> type;
    std::optional<std::vector<ServiceBranch>> branches;
    std::optional<std::vector<ServiceContacts>> contacts;
    std::optional<std::vector<WeddingPackages>> packages;
    // Slideshow image paths below the asset base URL.
    std::optional<std::vector<std::string>> images;

    static const FieldTable<WeddingDetails>& fields();
};

}  // namespace quil
