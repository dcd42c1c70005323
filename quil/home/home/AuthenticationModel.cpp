/*
 * Gives the authentication reply envelope its JSON field table and a log line that nests the
 * payload's description, so that description decides which credentials appear.
 */
#include "quil/home/home/AuthenticationModel.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<AuthenticationModel>& AuthenticationModel::fields() {
    static const auto table = FieldTable<AuthenticationModel>()
        .field("data", &AuthenticationModel::data)
        .field("status", &AuthenticationModel::status);
    return table;
}

std::string AuthenticationModel::debugDescription() const {
    return std::string("AuthenticationModel(data: ") + data.debugDescription() +
           ", status: " + (status ? "true" : "false") + ")";
}

}  // namespace quil
