/*
 * Binds "value" and "type" to ServiceContacts, with the "type" key filling the ContactType enum
 * member; the table is built once.
 */
#include "quil/core/records/ServiceContacts.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<ServiceContacts>& ServiceContacts::fields() {
    static const auto table = FieldTable<ServiceContacts>()
        .field("value", &ServiceContacts::value)
        .field("type", &ServiceContacts::type);
    return table;
}

}  // namespace quil
