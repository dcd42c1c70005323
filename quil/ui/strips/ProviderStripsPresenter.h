#pragma once

#include "quil/core/ElementAt.h"
#include "quil/core/Result.h"
#include "quil/core/enums/FromPage.h"
#include "quil/ui/paging/PagingState.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quil {

// What a vertical tells the shared home presenter: its records, its module's protocols, how a
// page is asked for, the texts of a row and a card and where a tap goes.
template <typename D>
concept ProviderStripsDescription = requires(typename D::Interactor& interactor, typename D::Router& router,
                                             typename D::CategoryCell& categoryCell,
                                             typename D::ProviderCell& providerCell, const typename D::Category& category,
                                             const typename D::Provider& provider, int page) {
    typename D::PresenterProtocol;
    typename D::Output;
    typename D::View;
    typename D::Model;
    typename D::ListArguments;
    // Rows past the list have this count: none (placeholders) or zero cards.
    { D::countOutsideTheList } -> std::convertible_to<std::optional<int>>;
    // Whether a further page that adds nothing still reaches the screen as an empty insertion.
    { D::insertsEmptyPages } -> std::convertible_to<bool>;
    { D::askForPage(interactor, page) };
    // The strip's providers; none keeps the strip's placeholder cards.
    { D::providersOf(category) } -> std::same_as<const std::vector<typename D::Provider>*>;
    { D::idOf(category) } -> std::convertible_to<std::int64_t>;
    { D::nameOf(category) } -> std::convertible_to<std::string>;
    { D::fillCategory(categoryCell, std::string()) };
    // Fills a card; no provider (a position outside the list) shows the vertical's texts for none.
    { D::fillProvider(providerCell, &provider) };
    { D::openProvider(router, provider) };
};

// The presenter of a vertical's home with strips (a row per category, a strip of provider cards in
// each), written once over the vertical's description `D`. It pages through the categories, counts
// and fills rows and cards, and turns taps into the router's navigations; positions outside the
// lists count and show nothing and open nothing. `Self` is the vertical's presenter, which adds
// what only it has (its search, a filter).
template <ProviderStripsDescription D, typename Self>
class ProviderStripsPresenter : public D::PresenterProtocol,
                                public D::Output,
                                public PagingState,
                                public std::enable_shared_from_this<Self> {
public:
    using Category = typename D::Category;
    using Provider = typename D::Provider;

    // Builds the presenter and registers it as the interactor's output.
    static std::shared_ptr<Self> make(const std::shared_ptr<typename D::View>& view,
                                      std::shared_ptr<typename D::Router> router,
                                      std::shared_ptr<typename D::Interactor> interactor) {
        auto presenter = std::make_shared<Self>(view, std::move(router), std::move(interactor));
        presenter->interactor_->viewDidLoad(presenter);
        return presenter;
    }

    // Use `make`; public only for std::make_shared.
    ProviderStripsPresenter(const std::shared_ptr<typename D::View>& view, std::shared_ptr<typename D::Router> router,
                            std::shared_ptr<typename D::Interactor> interactor)
        : view_(view), router_(std::move(router)), interactor_(std::move(interactor)) {
        insertsEmptyPages = D::insertsEmptyPages;
    }

    void viewDidLoad() override {
        if (auto view = view_.lock()) view->initUI();
        askForCurrentPage();
    }

    // Asks for the current page again; its reply counts as a first page.
    void refresh() override { askForCurrentPage(); }

    // None while no list has arrived.
    std::optional<int> categoriesCount() const override {
        if (!categories_) return std::nullopt;
        return static_cast<int>(categories_->size());
    }

    // None while no list has arrived or the row's category has no strip list.
    std::optional<int> carProvidersCount(int for_) const override {
        if (!categories_) return std::nullopt;
        const Category* category = categoryAt(for_);
        if (!category) return D::countOutsideTheList;
        const std::vector<Provider>* providers = D::providersOf(*category);
        if (!providers) return std::nullopt;
        return static_cast<int>(providers->size());
    }

    void configureCarProviderCell(typename D::ProviderCell& cell, int for_, int at) override {
        D::fillProvider(cell, providerAt(for_, at));
    }

    void configureCell(typename D::CategoryCell& cell, int at) override {
        const Category* category = categoryAt(at);
        D::fillCategory(cell, category ? std::string(D::nameOf(*category)) : std::string());
    }

    void loadMore() override {
        if (PagingState::loadMore(view_.lock().get())) askForCurrentPage();
    }

    void didItemSelected(int for_, int at) override {
        if (const Provider* provider = providerAt(for_, at)) D::openProvider(*router_, *provider);
    }

    // Before any list arrives the provider list opens without a category, as every home's view-all
    // does then; once a list is held, a row past it opens none.
    void viewAllPressed(int for_) override {
        typename D::ListArguments arguments;
        arguments.from = FromPage::ViewAll;
        if (categories_) {
            const Category* category = categoryAt(for_);
            if (!category) return;
            arguments.catId = D::idOf(*category);
            arguments.catName = std::string(D::nameOf(*category));
        }
        router_->navigateToProvierList(arguments);
    }

    void categories(Result<typename D::Model> result) override {
        auto view = view_.lock();
        if (result.isFailure()) {
            pageFailed(view.get());
            if (view) view->showError(result.error());
            return;
        }
        typename D::Model model = std::move(result).value();
        pageArrived(categories_, std::optional(std::move(model.data)), model.totalPages, view.get());
    }

    // The categories held, later pages appended; none until a first page brings a list.
    std::optional<std::vector<Category>> categories_;

protected:
    // Opens the provider list for a typed search.
    void openSearch(const std::string& text) {
        typename D::ListArguments arguments;
        arguments.from = FromPage::Search;
        arguments.searchText = text;
        router_->navigateToProvierList(arguments);
    }

    const std::shared_ptr<typename D::Router>& router() const { return router_; }

private:
    const Category* categoryAt(int row) const { return elementAt(categories_, row); }

    const Provider* providerAt(int row, int item) const {
        const Category* category = categoryAt(row);
        const std::vector<Provider>* providers = category ? D::providersOf(*category) : nullptr;
        return providers ? elementAt(*providers, item) : nullptr;
    }

    void askForCurrentPage() { D::askForPage(*interactor_, currentPage); }

    std::weak_ptr<typename D::View> view_;
    const std::shared_ptr<typename D::Router> router_;
    const std::shared_ptr<typename D::Interactor> interactor_;
};

}  // namespace quil
