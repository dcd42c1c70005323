/*
 * Maps the JSON keys "data" and "status" onto PackageModel's members, in a table built on the
 * first call.
 */
#include "quil/instalments/package-details/PackageModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<PackageModel>& PackageModel::fields() {
    static const auto table = FieldTable<PackageModel>()
        .field("data", &PackageModel::data)
        .field("status", &PackageModel::status);
    return table;
}

}  // namespace quil
