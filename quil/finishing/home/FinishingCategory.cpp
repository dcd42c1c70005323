/*
 * Binds a category's keys to FinishingCategory. The key "finshingProviders" must match the
 * server's spelling exactly.
 */
#include "quil/finishing/home/FinishingCategory.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<FinishingCategory>& FinishingCategory::fields() {
    static const auto table = FieldTable<FinishingCategory>()
        .field("finshingProviders", &FinishingCategory::finshingProviders)
        .field("id", &FinishingCategory::id)
        .field("name", &FinishingCategory::name);
    return table;
}

}  // namespace quil
