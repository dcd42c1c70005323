/*
 * Binds the keys of one provider page, including its data array of CatMedicalProvider rows, to the
 * MedicalPage members. The static table is built on the first call only.
 */
#include "quil/medical/providers/CatMedicalProviderModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<CatMedicalProviderModel>& CatMedicalProviderModel::fields() {
    static const auto table = FieldTable<CatMedicalProviderModel>()
        .field("totalRecords", &CatMedicalProviderModel::totalRecords)
        .field("totalPages", &CatMedicalProviderModel::totalPages)
        .field("pageSize", &CatMedicalProviderModel::pageSize)
        .field("currentPage", &CatMedicalProviderModel::currentPage)
        .field("data", &CatMedicalProviderModel::data)
        .field("status", &CatMedicalProviderModel::status);
    return table;
}

}  // namespace quil
