/*
 * Declares what the wedding filter presenter calls on its screen: one setup call, an error report,
 * and one update for each of the filter reply's three lists.
 */
#pragma once

#include "quil/core/CustomError.h"
#include "quil/core/records/Cities.h"
#include "quil/wedding/filter/WeddingCategory.h"
#include "quil/wedding/filter/WeedingProviderList.h"

#include <vector>

namespace quil {

// What the wedding filter presenter tells its screen (held weakly).
class WeddingFilterViewProtocol {
public:
    virtual ~WeddingFilterViewProtocol() = default;
    // Called from the presenter's viewDidLoad before the request is sent, so it always runs before
    // any list arrives.
    virtual void initalSetup() = 0;
    virtual void showError(const CustomError& error) = 0;
    virtual void updateCategories(const std::vector<WeddingCategory>& categories) = 0;
    virtual void updateCities(const std::vector<Cities>& cities) = 0;
    virtual void updateProviderList(const std::vector<WeedingProviderList>& weddingProviderList) = 0;
};

}  // namespace quil
