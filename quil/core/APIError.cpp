/*
 * Builds APIError's key table once, on first call, binding "code" and "error" to its members.
 */
#include "quil/core/APIError.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<APIError>& APIError::fields() {
    static const auto table = FieldTable<APIError>()
        .field("code", &APIError::code)
        .field("error", &APIError::error);
    return table;
}

}  // namespace quil
