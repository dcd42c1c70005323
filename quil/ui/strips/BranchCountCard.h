#pragma once

#include <string>

namespace quil {

// The card of a home whose providers show their branch count (car, wedding): name, logo, rating
// and branches, whole numbers as plain integers. No provider (a position outside the list) shows
// empty texts.
template <typename Cell, typename Provider>
void fillBranchCountCard(Cell& cell, const Provider* provider) {
    if (!provider) {
        cell.setProviderName("");
        cell.setImage("");
        cell.setRate("");
        cell.setnoOfBranches("");
        return;
    }
    cell.setProviderName(provider->name.value_or(""));
    cell.setImage(provider->logoUrl.value_or(""));
    cell.setRate(std::to_string(provider->rating));
    cell.setnoOfBranches(std::to_string(provider->locationCount));
}

}  // namespace quil
