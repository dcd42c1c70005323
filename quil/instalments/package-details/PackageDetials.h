#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/instalments/package-details/PackageCategories.h"

#include <optional>
#include <string>
#include <vector>

namespace quil {

// One finishing package with its categories of items. The four texts are optional; the price, its
// unit and the category list (possibly empty) are required.
struct PackageDetials {
    // The package's description.
    std::optional<std::string> detials;
    std::optional<std::string> id;
    // The package's title.
    std::optional<std::string> name;
    std::optional<std::string> subtitle;
    // The price per unit; an integral JSON number reads as a double.
    double pricePerMeter = 0;
    // The unit text shown right after the price.
    std::string pricingType;
    std::vector<PackageCategories> packageCategories;

    static const FieldTable<PackageDetials>& fields();
};

}  // namespace quil
