#pragma once

#include <string>

namespace quil {

// The row of a provider list whose providers show their branch count (car, wedding): name,
// rating, logo and branches, whole numbers as plain integers.
template <typename Cell, typename Provider>
void fillBranchCountRow(Cell& cell, const Provider& provider) {
    cell.providerName(provider.name.value_or(""));
    cell.providerRate(std::to_string(provider.rating));
    cell.logoUrl(provider.logoUrl.value_or(""));
    cell.branches(std::to_string(provider.locationCount));
}

}  // namespace quil
