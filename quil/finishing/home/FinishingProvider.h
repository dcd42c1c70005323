#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <optional>
#include <string>

namespace quil {

// One finishing provider as a card of the finishing home or a row of the provider list shows it.
// Every member may be missing.
struct FinishingProvider {
    std::optional<std::string> categoryName;
    // Logo path below the asset base URL; the cards and rows show it.
    std::optional<std::string> logoUrl;
    std::optional<std::string> imageUrl;
    std::optional<double> pricePerMeter;
    std::optional<double> rating;
    std::optional<bool> isFavourite;
    // A text, unlike a category's id; opens the provider page.
    std::optional<std::string> id;
    std::optional<std::string> name;
    // Shown after the price ("m²", "room").
    std::optional<std::string> pricingType;

    static const FieldTable<FinishingProvider>& fields();
};

}  // namespace quil
