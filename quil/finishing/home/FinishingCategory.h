#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/finishing/home/FinishingProvider.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quil {

// One finishing category with the providers of its strip: a row of the finishing home. Every
// member is required; the server spells the providers' member "finshingProviders".
struct FinishingCategory {
    std::vector<FinishingProvider> finshingProviders;
    // Asks the provider list for this category's providers.
    std::int64_t id = 0;
    std::string name;

    static const FieldTable<FinishingCategory>& fields();
};

}  // namespace quil
