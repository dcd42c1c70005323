#pragma once

#include "quil/home/categories/CategoriesInteractorOutputProtocol.h"
#include "quil/home/categories/CategoriesPresenterProtocol.h"

#include <memory>
#include <optional>
#include <vector>

namespace quil {

class CategoriesInteractorProtocol;
class CategoriesRouterProtocol;
class CategoriesViewProtocol;

// Holds the medical categories of the last successful reply and fills the tiles.
class CategoriesPresenter : public CategoriesPresenterProtocol,
                            public CategoriesInteractorOutputProtocol,
                            public std::enable_shared_from_this<CategoriesPresenter> {
public:
    // Builds the presenter and registers it as the interactor's output.
    static std::shared_ptr<CategoriesPresenter> make(const std::shared_ptr<CategoriesViewProtocol>& view,
                                                     std::shared_ptr<CategoriesRouterProtocol> router,
                                                     std::shared_ptr<CategoriesInteractorProtocol> interactor);
    // Use `make`; public only for std::make_shared.
    CategoriesPresenter(const std::shared_ptr<CategoriesViewProtocol>& view,
                        std::shared_ptr<CategoriesRouterProtocol> router,
                        std::shared_ptr<CategoriesInteractorProtocol> interactor);

    void viewDidLoad() override;
    void refresh() override;
    std::optional<int> serviceCount() const override;
    void configureCell(CategoriesCellProtocol& cell, int at) override;
    // Every tile opens the same provider list, which the screen pushes itself: nothing here.
    void didItemSelected(int at) override;
    void categories(Result<CategoriesModel> result) override;

    // None until the first successful reply.
    const std::optional<std::vector<Categories>>& categoriesList() const { return categories_; }

private:
    std::weak_ptr<CategoriesViewProtocol> view_;
    std::shared_ptr<CategoriesRouterProtocol> router_;
    std::shared_ptr<CategoriesInteractorProtocol> interactor_;
    std::optional<std::vector<Categories>> categories_;
};

}  // namespace quil
