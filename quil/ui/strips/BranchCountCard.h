#pragma once

#include <string>

namespace quil {

// The card of a home whose providers show their branch count (car, wedding): name, logo, rating
// and branches, whole numbers as plain integers. No provider (a position outside the list) shows
// an empty name and logo, and `noProviderNumber` as its rating and branches: each vertical says
// which.
template <typename Cell, typename Provider>
void fillBranchCountCard(Cell& cell, const Provider* provider, const std::string& noProviderNumber) {
    if (!provider) {
        cell.setProviderName("");
        cell.setImage("");
        cell.setRate(noProviderNumber);
        cell.setnoOfBranches(noProviderNumber);
        return;
    }
    cell.setProviderName(provider->name.value_or(""));
    cell.setImage(provider->logoUrl.value_or(""));
    cell.setRate(std::to_string(provider->rating));
    cell.setnoOfBranches(std::to_string(provider->locationCount));
}

}  // namespace quil
