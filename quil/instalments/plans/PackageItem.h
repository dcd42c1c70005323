#pragma once

#include <optional>
#include <string>

namespace quil {

// One package as the package cell shows it, whatever the vertical that offers it: the services
// tab fills it from its own record.
struct PackageItem {
    // Where the cell puts the price.
    enum class PriceShown {
        // In the price label, directly followed by `unit` ("1500.0m²"); the subtitle in the
        // service label.
        perUnit,
        // In the service label, followed by `unit` after a space in English ("1500.0 EGP"); the
        // subtitle in the price label.
        inCurrency,
    };

    std::string name;
    std::optional<std::string> subtitle;
    double price = 0;
    std::string unit;
    PriceShown priceShown = PriceShown::perUnit;
};

}  // namespace quil
