/*
 * Maps the JSON keys of a wedding provider's page onto WeddingDetails members, including its
 * nested branches, contacts and packages lists.
 */
#include "quil/wedding/provider-page/WeddingDetails.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<WeddingDetails>& WeddingDetails::fields() {
    // Built once, on the first call, and shared by each later decode of a provider.
    static const auto table = FieldTable<WeddingDetails>()
        .field("id", &WeddingDetails::id)
        .field("name", &WeddingDetails::name)
        .field("logoUrl", &WeddingDetails::logoUrl)
        .field("about", &WeddingDetails::about)
        .field("rating", &WeddingDetails::rating)
        .field("type", &WeddingDetails::type)
        .field("branches", &WeddingDetails::branches)
        .field("contacts", &WeddingDetails::contacts)
        .field("packages", &WeddingDetails::packages)
        .field("images", &WeddingDetails::images);
    return table;
}

}  // namespace quil
