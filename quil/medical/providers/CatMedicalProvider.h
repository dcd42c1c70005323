#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quil {

// One medical provider (a doctor or a hospital) as a row of the medical lists shows it.
struct CatMedicalProvider {
    // The monthly price the provider's offers start from; any JSON number.
    double startFrom = 0;
    // A text, not a number.
    std::string id;
    std::optional<std::string> name;
    // Picture path below the asset base URL.
    std::optional<std::string> image;
    // Any JSON number; absent shows as 1.0.
    std::optional<double> rate;
    // The provider's kind or speciality.
    std::optional<std::string> providerType;
    // 2 is a hospital; 1, any other value or none a doctor.
    std::optional<std::int64_t> type;
    std::optional<std::int64_t> maxMonth;

    static const FieldTable<CatMedicalProvider>& fields();
};

}  // namespace quil
