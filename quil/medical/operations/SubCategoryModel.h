#pragma once

#include "quil/medical/MedicalPage.h"
#include "quil/medical/operations/SubCategory.h"

namespace quil {

extern template struct MedicalPage<medical::SubCategory>;

namespace medical {

// One page of the operations list.
using SubCategoryModel = MedicalPage<SubCategory>;

}  // namespace medical
}  // namespace quil
