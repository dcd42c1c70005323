/*
 * Builds the JSON field table of a medical page and instantiates the page for the operations item
 * type and the providers item type. Other item types get no table here.
 */
#include "quil/medical/MedicalPage.h"

#include "quil/core/json/FieldTable.h"
#include "quil/medical/operations/SubCategoryModel.h"
#include "quil/medical/providers/CatMedicalProviderModel.h"

namespace quil {

template <typename Item>
const FieldTable<MedicalPage<Item>>& MedicalPage<Item>::fields() {
    // The table is a function-local static, so it is built once on the first call and then shared
    // by every later decode. Each JSON key matches a member name.
    static const auto table = FieldTable<MedicalPage>()
        .field("totalRecords", &MedicalPage::totalRecords)
        .field("totalPages", &MedicalPage::totalPages)
        .field("pageSize", &MedicalPage::pageSize)
        .field("currentPage", &MedicalPage::currentPage)
        .field("data", &MedicalPage::data)
        .field("status", &MedicalPage::status);
    return table;
}

// Explicit instantiations, so that fields() exists for both item types.
template struct MedicalPage<medical::SubCategory>;
template struct MedicalPage<CatMedicalProvider>;

}  // namespace quil
