#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <optional>
#include <string>

namespace quil {

// One package or product of a finishing provider. "id", "name" and "pricingType" are required
// (a missing or null one, or a wrong JSON type, fails the whole reply); "subtitle" and
// "pricePerMeter" are optional.
struct FinishingPackages {
    std::string id;
    std::string name;
    std::optional<std::string> subtitle;
    std::optional<double> pricePerMeter;
    // The unit text shown right after the price ("m²").
    std::string pricingType;

    static const FieldTable<FinishingPackages>& fields();
};

}  // namespace quil
