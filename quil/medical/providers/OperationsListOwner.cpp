/*
 * Binds the JSON keys of one suggestion entry to its members in one static table, built on the
 * first call and returned by reference afterwards.
 */
#include "quil/medical/providers/OperationsListOwner.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<OperationsListOwner>& OperationsListOwner::fields() {
    static const auto table = FieldTable<OperationsListOwner>()
        .field("id", &OperationsListOwner::id)
        .field("name", &OperationsListOwner::name)
        .field("imageUrl", &OperationsListOwner::imageUrl)
        .field("type", &OperationsListOwner::type)
        .field("subCategoryId", &OperationsListOwner::subCategoryId);
    return table;
}

}  // namespace quil
