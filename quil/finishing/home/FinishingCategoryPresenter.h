#pragma once

#include "quil/finishing/home/FinishingHomeStrips.h"
#include "quil/ui/strips/ProviderStripsPresenter.h"

#include <optional>
#include <string>

namespace quil {

// Pages through the finishing categories (ten a page) and turns rows and cards into texts and
// navigations, as every home with strips does (ProviderStripsPresenter); the paging fields
// (`currentPage`, `totalPages`, `pageSize`, `isfeatching`) and their rule come from PagingState.
// Its own: a search that may be given no text.
class FinishingCategoryPresenter
    : public ProviderStripsPresenter<FinishingHomeStrips, FinishingCategoryPresenter> {
public:
    using ProviderStripsPresenter::ProviderStripsPresenter;

    // No text searches nothing; any text, even blanks, opens the list for it.
    void search(const std::optional<std::string>& searchText) override;
};

}  // namespace quil
