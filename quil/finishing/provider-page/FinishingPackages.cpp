/*
 * Maps the package record's members to their JSON keys; the table is built once, on the first
 * call, and reused by every later decode.
 */
#include "quil/finishing/provider-page/FinishingPackages.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<FinishingPackages>& FinishingPackages::fields() {
    static const auto table = FieldTable<FinishingPackages>()
        .field("id", &FinishingPackages::id)
        .field("name", &FinishingPackages::name)
        .field("subtitle", &FinishingPackages::subtitle)
        .field("pricePerMeter", &FinishingPackages::pricePerMeter)
        .field("pricingType", &FinishingPackages::pricingType);
    return table;
}

}  // namespace quil
