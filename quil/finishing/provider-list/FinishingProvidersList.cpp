/*
 * Maps the JSON key "finishingProviders" onto the list's one optional member.
 */
#include "quil/finishing/provider-list/FinishingProvidersList.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<FinishingProvidersList>& FinishingProvidersList::fields() {
    // The static table is built once, on the first call, and reused after that.
    static const auto table =
        FieldTable<FinishingProvidersList>().field("finishingProviders", &FinishingProvidersList::finishingProviders);
    return table;
}

}  // namespace quil
