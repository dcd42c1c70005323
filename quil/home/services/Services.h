#pragma once

#include "quil/core/enums/MainCategoriesEnum.h"
#include "quil/core/json/FieldTableFwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quil {

// One main category of the catalogue.
struct Services {
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::int64_t id = 0;
    MainCategoriesEnum type = MainCategoriesEnum::Health;
    // Relative asset path (JSON "imageUrl").
    std::string image;
    bool isFeatured = false;

    static const FieldTable<Services>& fields();
};

}  // namespace quil
