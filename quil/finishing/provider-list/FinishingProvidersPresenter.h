#pragma once

#include "quil/finishing/provider-list/FinishingProviderListRows.h"
#include "quil/ui/paging/ProviderListPresenter.h"

#include <optional>

namespace quil {

// Pages through the finishing providers of a category or of a search text as every provider list
// does (ProviderListPresenter). The finishing vertical has no filter and no provider page to open
// from its list.
class FinishingProvidersPresenter
    : public ProviderListPresenter<FinishingProviderListRows, FinishingProvidersPresenter> {
public:
    using ProviderListPresenter::ProviderListPresenter;

    std::optional<int> providersCount() const override { return heldCount(); }
    void refresh() override {}
    void viewAllPressed(int) override {}
    void finishingServiceProviders(Result<FinishingProvidersListModel> result) override {
        pageReplied(std::move(result));
    }
};

}  // namespace quil
