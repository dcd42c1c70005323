/*
 * Maps a home category's JSON keys to its providers, id and name.
 */
#include "quil/car/home/CarProvidersList.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<CarProvidersList>& CarProvidersList::fields() {
    // Built once, on the first call.
    static const auto table = FieldTable<CarProvidersList>()
        .field("carServiceProviders", &CarProvidersList::carServiceProviders)
        .field("id", &CarProvidersList::id)
        .field("name", &CarProvidersList::name);
    return table;
}

}  // namespace quil
