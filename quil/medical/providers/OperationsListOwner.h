#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quil {

// One entry of a provider-name suggestion list: the name and what "type" + "id" it stands for.
struct OperationsListOwner {
    std::string id;
    std::string name;
    std::optional<std::string> imageUrl;
    std::int64_t type = 0;
    std::optional<std::int64_t> subCategoryId;

    static const FieldTable<OperationsListOwner>& fields();
};

}  // namespace quil
