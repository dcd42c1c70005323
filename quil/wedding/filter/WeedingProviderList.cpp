/*
 * Maps "name" and "name2" onto a suggested provider name; the table is built once, on first call.
 */
#include "quil/wedding/filter/WeedingProviderList.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<WeedingProviderList>& WeedingProviderList::fields() {
    static const auto table = FieldTable<WeedingProviderList>()
        .field("name", &WeedingProviderList::name)
        .field("name2", &WeedingProviderList::name2);
    return table;
}

}  // namespace quil
