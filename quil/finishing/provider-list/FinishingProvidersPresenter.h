#pragma once

#include "quil/finishing/provider-list/FinishingProviderInteractorOutputProtocol.h"
#include "quil/finishing/provider-list/FinishingProvidersListArguments.h"
#include "quil/finishing/provider-list/FinishingProvidersPresenterProtocol.h"
#include "quil/ui/paging/PagingState.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

class FinishingProvidersInteractorProtocol;
class FinishingProvidersRouterProtocol;
class FinishingProvidersViewProtocol;

// Pages through the finishing providers of a category or of a search text, keeps the count text
// and the title, and turns rows into texts. The paging fields and their rule come from PagingState.
class FinishingProvidersPresenter : public FinishingProvidersPresenterProtocol,
                                    public FinishingProviderInteractorOutputProtocol,
                                    public PagingState,
                                    public std::enable_shared_from_this<FinishingProvidersPresenter> {
public:
    // The title of a list opened by search: a fixed text, not a localisation key.
    static constexpr const char* searchTitle = "Search Result";

    // Builds the presenter and registers it as the interactor's output.
    static std::shared_ptr<FinishingProvidersPresenter> make(
        const std::shared_ptr<FinishingProvidersViewProtocol>& view,
        std::shared_ptr<FinishingProvidersRouterProtocol> router,
        std::shared_ptr<FinishingProvidersInteractorProtocol> interactor,
        const FinishingProvidersListArguments& arguments);
    // Use `make`; public only for std::make_shared.
    FinishingProvidersPresenter(const std::shared_ptr<FinishingProvidersViewProtocol>& view,
                                std::shared_ptr<FinishingProvidersRouterProtocol> router,
                                std::shared_ptr<FinishingProvidersInteractorProtocol> interactor,
                                const FinishingProvidersListArguments& arguments);

    void viewDidLoad() override;
    std::optional<int> providersCount() const override;
    // Category, name, rating, logo and " <price> <pricing type> ", numbers as plain decimals.
    void configureCell(FinishingProviderListCellProtocol& cell, int at) override;
    void didItemSelected(int at) override;
    void refresh() override;
    void loadMore() override;
    void viewAllPressed(int for_) override;
    std::string getCategoryName() const override;

    // Asks for page `currentPage` the way the list was opened; a category list without a
    // category, or a filter, asks nothing.
    void getData(FromPage from);
    // Tells the screen the count text for `total` results with `currentPage` pages shown.
    void calculateTotalRecord(std::int64_t total);

    void finishingServiceProviders(Result<FinishingProvidersListModel> result) override;

    // The providers held, later pages appended; none until a first page brings a list.
    std::optional<std::vector<FinishingProvider>> providers;
    std::optional<std::int64_t> catId;
    std::optional<std::string> catName;
    FromPage fromPage;
    std::optional<std::string> searchText;

private:
    const FinishingProvider* providerAt(int row) const;

    std::weak_ptr<FinishingProvidersViewProtocol> view_;
    const std::shared_ptr<FinishingProvidersRouterProtocol> router_;
    const std::shared_ptr<FinishingProvidersInteractorProtocol> interactor_;
};

}  // namespace quil
