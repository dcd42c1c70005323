#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/finishing/home/FinishingProvider.h"

#include <optional>
#include <vector>

namespace quil {

// A bare list of finishing providers under "finishingProviders". No request replies with it.
struct FinishingProvidersList {
    std::optional<std::vector<FinishingProvider>> finishingProviders;

    static const FieldTable<FinishingProvidersList>& fields();
};

}  // namespace quil
