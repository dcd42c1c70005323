/*
 * Binds "name", "id" and "cities" to Governerate, where the cities are nested Cities records; the
 * table is built on first call and reused.
 */
#include "quil/core/records/Governerate.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<Governerate>& Governerate::fields() {
    static const auto table = FieldTable<Governerate>()
        .field("name", &Governerate::name)
        .field("id", &Governerate::id)
        .field("cities", &Governerate::cities);
    return table;
}

}  // namespace quil
