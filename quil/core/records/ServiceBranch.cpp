/*
 * Binds the four text keys of a provider branch, including the camel-case "areaName", to the
 * optional members of ServiceBranch, in a single table built on first use.
 */
#include "quil/core/records/ServiceBranch.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<ServiceBranch>& ServiceBranch::fields() {
    static const auto table = FieldTable<ServiceBranch>()
        .field("id", &ServiceBranch::id)
        .field("name", &ServiceBranch::name)
        .field("areaName", &ServiceBranch::areaName)
        .field("url", &ServiceBranch::url);
    return table;
}

}  // namespace quil
