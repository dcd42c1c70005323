#pragma once

#include "quil/car/provider-list/CarProviderListRows.h"
#include "quil/ui/paging/ProviderListPresenter.h"

#include <cstdint>
#include <optional>

namespace quil {

// Pages through one car provider list as every provider list does (ProviderListPresenter): a
// category's providers (`ViewAll`), a name search (`Search`) or a filter's result (`Filter`), whose
// chosen brand, area and service it keeps.
class CarProvidersListPresenter : public ProviderListPresenter<CarProviderListRows, CarProvidersListPresenter> {
public:
    static constexpr const char* filterTitle = CarProviderListRows::filterTitle;

    using ProviderListPresenter::ProviderListPresenter;

    std::optional<int> serviceCount() const override { return heldCount(); }
    void carServiceProviders(Result<CarProviderListModel> result) override { pageReplied(std::move(result)); }

    std::optional<std::int64_t> brandID = openedWith.brandID;
    std::optional<std::int64_t> serviceID = openedWith.serviceID;
    std::optional<std::int64_t> locationID = openedWith.locationID;

protected:
    void askFilteredPage(CarProvidersListInteractorProtocol& interactor, int page) override;
};

}  // namespace quil
