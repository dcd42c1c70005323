#pragma once

#include "quil/car/home/CarHomeStrips.h"
#include "quil/ui/strips/ProviderStripsPresenter.h"

#include <string>

namespace quil {

// Pages through the car-service categories (ten a page) and turns rows and cards into texts and
// navigations, as every home with strips does (ProviderStripsPresenter); the paging fields
// (`currentPage`, `totalPages`, `pageSize`, `isfeatching`) and their rule come from PagingState.
// Its own: the search and the filter.
class CarCategoryPresenter : public ProviderStripsPresenter<CarHomeStrips, CarCategoryPresenter> {
public:
    using ProviderStripsPresenter::ProviderStripsPresenter;

    void search(const std::string& for_) override;
    void filter() override;
};

}  // namespace quil
