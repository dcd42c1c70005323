/*
 * Maps JSON keys to Services members; the table is built on first use and then reused.
 */
#include "quil/home/services/Services.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<Services>& Services::fields() {
    // The JSON key "imageUrl" fills the `image` member; the other keys match their members.
    static const auto table = FieldTable<Services>()
        .field("name", &Services::name)
        .field("description", &Services::description)
        .field("id", &Services::id)
        .field("type", &Services::type)
        .field("imageUrl", &Services::image)
        .field("isFeatured", &Services::isFeatured);
    return table;
}

}  // namespace quil
