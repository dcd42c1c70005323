#pragma once

#include "quil/core/enums/BookingTypesEnum.h"
#include "quil/core/json/FieldTableFwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quil {

// One item of the cart.
struct Cart {
    std::optional<std::string> providerId;
    std::optional<std::string> title;
    std::optional<std::string> subTitle;
    // Image path below the asset base URL.
    std::optional<std::string> imageUrl;
    BookingTypesEnum type = BookingTypesEnum::Other;
    std::int64_t installmentMonths = 0;
    std::int64_t monthlyInstallment = 0;
    std::string cartUID;
    std::string itemUID;

    static const FieldTable<Cart>& fields();
};

}  // namespace quil
