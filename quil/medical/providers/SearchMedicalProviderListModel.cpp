/*
 * Binds the suggestion list's two keys, data and status, to their members through a table built
 * once on the first call.
 */
#include "quil/medical/providers/SearchMedicalProviderListModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<SearchMedicalProviderListModel>& SearchMedicalProviderListModel::fields() {
    static const auto table = FieldTable<SearchMedicalProviderListModel>()
        .field("data", &SearchMedicalProviderListModel::data)
        .field("status", &SearchMedicalProviderListModel::status);
    return table;
}

}  // namespace quil
