#pragma once

#include "quil/core/enums/WeddingDetailsType.h"
#include "quil/core/json/FieldTableFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace quil {

// One wedding package or product as its details screen shows it. Every member is optional (a
// missing or null one stays absent); a wrong JSON type or a "type" outside 1-3 fails the whole
// reply.
struct WeddingPackagesDetails {
    std::optional<std::string> about;
    // The items in one text, separated by "|".
    std::optional<std::string> details;
    std::optional<std::string> subtitle;
    std::optional<WeddingDetailsType> type;
    std::optional<std::string> id;
    std::optional<std::string> title;
    // Any JSON number.
    std::optional<double> price;
    // Paths below the asset base URL.
    std::optional<std::vector<std::string>> images;

    static const FieldTable<WeddingPackagesDetails>& fields();
};

}  // namespace quil
