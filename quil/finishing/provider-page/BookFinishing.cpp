/*
 * Maps a package booking to JSON keys that start with a capital letter, except
 * "monthlyInstallment", which starts with a small one.
 */
#include "quil/finishing/provider-page/BookFinishing.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<BookFinishing>& BookFinishing::fields() {
    // The key strings here, not the member names, are what the JSON carries.
    static const auto table = FieldTable<BookFinishing>()
        .field("ProviderId", &BookFinishing::ProviderId)
        .field("InstallmentTypeId", &BookFinishing::InstallmentTypeId)
        .field("DownPayment", &BookFinishing::DownPayment)
        .field("TotalCost", &BookFinishing::TotalCost)
        .field("PackageId", &BookFinishing::PackageId)
        .field("monthlyInstallment", &BookFinishing::monthlyInstallment);
    return table;
}

}  // namespace quil
