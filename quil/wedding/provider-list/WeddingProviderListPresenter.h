#pragma once

#include "quil/ui/paging/PagingState.h"
#include "quil/wedding/provider-list/WeddingProviderListInteractorOutputProtocol.h"
#include "quil/wedding/provider-list/WeddingProviderListPresenterProtocol.h"
#include "quil/wedding/provider-list/WeddingProvidersListArguments.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

class WeddingProviderListInteractorProtocol;
class WeddingProviderListRouterProtocol;
class WeddingProviderListViewProtocol;

// Pages through the wedding providers of one way of opening (a category, a search text or the
// filter's choices), keeps the count text and the title, and turns rows into texts and the
// provider page. The paging fields and their rule come from PagingState.
class WeddingProviderListPresenter : public WeddingProviderListPresenterProtocol,
                                     public WeddingProviderListInteractorOutputProtocol,
                                     public PagingState,
                                     public std::enable_shared_from_this<WeddingProviderListPresenter> {
public:
    // The title of a list opened by search: a fixed text, not a localisation key.
    static constexpr const char* searchTitle = "Search Result";

    // Builds the presenter and registers it as the interactor's output.
    static std::shared_ptr<WeddingProviderListPresenter> make(
        const std::shared_ptr<WeddingProviderListViewProtocol>& view,
        std::shared_ptr<WeddingProviderListRouterProtocol> router,
        std::shared_ptr<WeddingProviderListInteractorProtocol> interactor,
        const WeddingProvidersListArguments& arguments);
    // Use `make`; public only for std::make_shared.
    WeddingProviderListPresenter(const std::shared_ptr<WeddingProviderListViewProtocol>& view,
                                 std::shared_ptr<WeddingProviderListRouterProtocol> router,
                                 std::shared_ptr<WeddingProviderListInteractorProtocol> interactor,
                                 const WeddingProvidersListArguments& arguments);

    void viewDidLoad() override;
    std::optional<int> serviceCount() const override;
    void configureCell(WeddingProviderListCellProtocol& cell, int at) override;
    void didItemSelected(int at) override;
    void loadMore() override;
    std::string getCategoryName() const override;

    // Asks for page `currentPage` the way the list was opened; a category list without a
    // category asks nothing.
    void getData(FromPage from);
    // Tells the screen the count text for `total` results with `currentPage` pages shown.
    void calculateTotalRecord(std::int64_t total);

    void weddingServiceProviders(Result<WeddingProviderListModel> result) override;

    // The providers held, later pages appended; none until a first page brings a list.
    std::optional<std::vector<WeddingProvider>> weddingServiceProviders_;
    std::optional<std::string> searchText;
    FromPage fromePage;
    std::optional<std::int64_t> catId;
    std::optional<std::string> catName;
    std::optional<std::string> entityName;
    std::optional<std::int64_t> categoryID;
    std::optional<std::int64_t> cityID;

private:
    const WeddingProvider* providerAt(int row) const;

    std::weak_ptr<WeddingProviderListViewProtocol> view_;
    const std::shared_ptr<WeddingProviderListRouterProtocol> router_;
    const std::shared_ptr<WeddingProviderListInteractorProtocol> interactor_;
};

}  // namespace quil
