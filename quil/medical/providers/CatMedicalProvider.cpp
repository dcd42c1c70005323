/*
 * Maps each JSON key of a provider row onto its member. The table is built once, on the first
 * call, and every later decode reuses it by reference.
 */
#include "quil/medical/providers/CatMedicalProvider.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<CatMedicalProvider>& CatMedicalProvider::fields() {
    static const auto table = FieldTable<CatMedicalProvider>()
        .field("startFrom", &CatMedicalProvider::startFrom)
        .field("id", &CatMedicalProvider::id)
        .field("name", &CatMedicalProvider::name)
        .field("image", &CatMedicalProvider::image)
        .field("rate", &CatMedicalProvider::rate)
        .field("providerType", &CatMedicalProvider::providerType)
        .field("type", &CatMedicalProvider::type)
        .field("maxMonth", &CatMedicalProvider::maxMonth);
    return table;
}

}  // namespace quil
