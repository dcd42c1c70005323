/*
 * Maps the my-cart reply's "data" array and "status" flag to CartListModel. The table is built
 * once, on the first call.
 */
#include "quil/instalments/cart/CartListModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<CartListModel>& CartListModel::fields() {
    static const auto table = FieldTable<CartListModel>()
        .field("data", &CartListModel::data)
        .field("status", &CartListModel::status);
    return table;
}

}  // namespace quil
