/*
 * Maps a package's JSON keys "id", "title", "subtitle" and "price" onto WeddingPackages, for
 * decoding each entry of a provider's package list.
 */
#include "quil/wedding/provider-page/WeddingPackages.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<WeddingPackages>& WeddingPackages::fields() {
    // A function-local static, so the table is built on the first use and shared by every later
    // decode.
    static const auto table = FieldTable<WeddingPackages>()
        .field("id", &WeddingPackages::id)
        .field("title", &WeddingPackages::title)
        .field("subtitle", &WeddingPackages::subtitle)
        .field("price", &WeddingPackages::price);
    return table;
}

}  // namespace quil
