/*
 * Maps the package-details reply's "data" and "status" keys onto WeddingPackagesModel; the table
 * is built once, on first use.
 */
#include "quil/wedding/package-details/WeddingPackagesModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<WeddingPackagesModel>& WeddingPackagesModel::fields() {
    static const auto table = FieldTable<WeddingPackagesModel>()
        .field("data", &WeddingPackagesModel::data)
        .field("status", &WeddingPackagesModel::status);
    return table;
}

}  // namespace quil
