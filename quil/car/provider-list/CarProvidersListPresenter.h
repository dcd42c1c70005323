#pragma once

#include "quil/car/provider-list/CarProvidersListArguments.h"
#include "quil/car/provider-list/CarProvidersListInteractorOutputProtocol.h"
#include "quil/car/provider-list/CarProvidersListPresenterProtocol.h"
#include "quil/ui/paging/PagingState.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

class CarProvidersListInteractorProtocol;
class CarProvidersListRouterProtocol;
class CarProvidersListViewProtocol;

// Pages through one car provider list: a category's providers (`ViewAll`), a name search
// (`Search`) or a filter's result (`Filter`). Keeps the result-count text up to date. The paging
// fields and their rule come from PagingState.
class CarProvidersListPresenter : public CarProvidersListPresenterProtocol,
                                  public CarProvidersListInteractorOutputProtocol,
                                  public PagingState,
                                  public std::enable_shared_from_this<CarProvidersListPresenter> {
public:
    // The fixed titles of a search's and a filter's result.
    static constexpr const char* searchTitle = "Search Result";
    static constexpr const char* filterTitle = "Advanced Search";

    // Builds the presenter and registers it as the interactor's output.
    static std::shared_ptr<CarProvidersListPresenter> make(const std::shared_ptr<CarProvidersListViewProtocol>& view,
                                                           std::shared_ptr<CarProvidersListRouterProtocol> router,
                                                           std::shared_ptr<CarProvidersListInteractorProtocol> interactor,
                                                           const CarProvidersListArguments& arguments);
    // Use `make`; public only for std::make_shared.
    CarProvidersListPresenter(const std::shared_ptr<CarProvidersListViewProtocol>& view,
                              std::shared_ptr<CarProvidersListRouterProtocol> router,
                              std::shared_ptr<CarProvidersListInteractorProtocol> interactor,
                              const CarProvidersListArguments& arguments);

    void viewDidLoad() override;
    std::optional<int> serviceCount() const override;
    void configureCell(CarProviderListCellProtocol& cell, int at) override;
    void didItemSelected(int at) override;
    void loadMore() override;
    std::string getCategoryName() const override;

    // Asks for page `currentPage` of the list that `from` names.
    virtual void getData(FromPage from);
    // The count text: what lies beyond the pages asked so far, or "total.count.no.result".
    virtual void calculateTotalRecord(std::int64_t total);

    void carServiceProviders(Result<CarProviderListModel> result) override;

    // The rows loaded so far; none until the first successful reply.
    std::optional<std::vector<CarProvider>> carServiceProviders_;
    std::optional<std::string> searchText;
    FromPage fromePage;
    std::optional<std::int64_t> catId;
    std::optional<std::string> catName;
    std::optional<std::int64_t> brandID;
    std::optional<std::int64_t> serviceID;
    std::optional<std::int64_t> locationID;

private:
    const CarProvider* providerAt(int row) const;

    std::weak_ptr<CarProvidersListViewProtocol> view_;
    const std::shared_ptr<CarProvidersListRouterProtocol> router_;
    const std::shared_ptr<CarProvidersListInteractorProtocol> interactor_;
};

}  // namespace quil
