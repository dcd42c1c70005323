#pragma once

#include "quil/ui/paging/ProviderListPresenter.h"
#include "quil/wedding/provider-list/WeddingProviderListRows.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quil {

// Pages through the wedding providers as every provider list does (ProviderListPresenter): a
// category's providers, a search text's or the filter's, whose choices it keeps.
class WeddingProviderListPresenter
    : public ProviderListPresenter<WeddingProviderListRows, WeddingProviderListPresenter> {
public:
    using ProviderListPresenter::ProviderListPresenter;

    std::optional<int> serviceCount() const override { return heldCount(); }
    void weddingServiceProviders(Result<WeddingProviderListModel> result) override { pageReplied(std::move(result)); }

    std::optional<std::string> entityName = openedWith.entityName;
    std::optional<std::int64_t> categoryID = openedWith.categoryID;
    std::optional<std::int64_t> cityID = openedWith.cityID;

protected:
    void askFilteredPage(WeddingProviderListInteractorProtocol& interactor, int page) override;
};

}  // namespace quil
