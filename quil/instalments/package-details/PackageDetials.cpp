/*
 * Maps the package reply's JSON keys to PackageDetials members, each key named exactly like its
 * member, including the "detials" spelling. The table is built once, on the first call.
 */
#include "quil/instalments/package-details/PackageDetials.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<PackageDetials>& PackageDetials::fields() {
    static const auto table = FieldTable<PackageDetials>()
        .field("detials", &PackageDetials::detials)
        .field("id", &PackageDetials::id)
        .field("name", &PackageDetials::name)
        .field("subtitle", &PackageDetials::subtitle)
        .field("pricePerMeter", &PackageDetials::pricePerMeter)
        .field("pricingType", &PackageDetials::pricingType)
        .field("packageCategories", &PackageDetials::packageCategories);
    return table;
}

}  // namespace quil
