#pragma once

#include "quil/medical/MedicalPage.h"
#include "quil/medical/providers/CatMedicalProvider.h"

namespace quil {

extern template struct MedicalPage<CatMedicalProvider>;

// One page of the medical provider list.
using CatMedicalProviderModel = MedicalPage<CatMedicalProvider>;

}  // namespace quil
