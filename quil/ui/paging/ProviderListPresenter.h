#pragma once

#include "quil/core/CustomError.h"
#include "quil/core/ElementAt.h"
#include "quil/core/Result.h"
#include "quil/core/enums/FromPage.h"
#include "quil/ui/paging/PagingState.h"
#include "quil/ui/paging/ResultCountText.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quil {

// What a vertical tells the shared provider-list presenter: its records, its module's protocols,
// how a category's page is asked for, the texts of a row and where a tap goes.
template <typename D>
concept ProviderListDescription =
    requires(typename D::View& view, typename D::View* maybeView, typename D::Interactor& interactor,
             typename D::Router& router, typename D::RowCell& cell, const typename D::Provider& provider,
             const CustomError& error, int page, std::int64_t categoryId, const std::string& text) {
        typename D::PresenterProtocol;
        typename D::Output;
        typename D::Model;
        typename D::ListArguments;
        // The title of a filter's result.
        { D::filterTitle } -> std::convertible_to<std::string>;
        // Whether a further page that adds nothing still reaches the screen as an empty insertion.
        { D::insertsEmptyPages } -> std::convertible_to<bool>;
        // The screen's own set-up, called first when its view loads.
        { D::setUp(view) };
        { D::askForCategory(interactor, page, categoryId) };
        { interactor.search(text, page) };
        // Fills a row; a row outside the list is filled from an empty provider.
        { D::fillRow(cell, provider) };
        { D::openProvider(router, provider) };
        // A failed page, after the paging rule has taken it back.
        { D::pageFailed(maybeView, error) };
    };

// The presenter of a vertical's paged provider list, written once over its description `D`: a
// category's providers (`ViewAll`), a name search (`Search`) or a filter's result (`Filter`), the
// result-count text, the rows' texts and the taps. `Self` is the vertical's presenter: it names the
// count and the reply as its protocols do and, where the vertical has a filter, asks its page.
template <ProviderListDescription D, typename Self>
class ProviderListPresenter : public D::PresenterProtocol,
                              public D::Output,
                              public PagingState,
                              public std::enable_shared_from_this<Self> {
public:
    using Provider = typename D::Provider;

    // The fixed title of a search's result.
    static constexpr const char* searchTitle = "Search Result";

    // Builds the presenter and registers it as the interactor's output.
    static std::shared_ptr<Self> make(const std::shared_ptr<typename D::View>& view,
                                      std::shared_ptr<typename D::Router> router,
                                      std::shared_ptr<typename D::Interactor> interactor,
                                      const typename D::ListArguments& arguments) {
        auto presenter = std::make_shared<Self>(view, std::move(router), std::move(interactor), arguments);
        presenter->interactor_->viewDidLoad(presenter);
        return presenter;
    }

    // Use `make`; public only for std::make_shared.
    ProviderListPresenter(const std::shared_ptr<typename D::View>& view, std::shared_ptr<typename D::Router> router,
                          std::shared_ptr<typename D::Interactor> interactor,
                          const typename D::ListArguments& arguments)
        : openedWith(arguments),
          searchText(arguments.searchText),
          fromePage(arguments.from),
          catId(arguments.catId),
          catName(arguments.catName),
          view_(view),
          router_(std::move(router)),
          interactor_(std::move(interactor)) {
        insertsEmptyPages = D::insertsEmptyPages;
    }

    void viewDidLoad() override {
        if (auto view = view_.lock()) D::setUp(*view);
        getData(fromePage);
    }

    void configureCell(typename D::RowCell& cell, int at) override {
        static const Provider none;
        const Provider* found = elementAt(providers, at);
        D::fillRow(cell, found ? *found : none);
    }

    void didItemSelected(int at) override {
        if (const Provider* provider = elementAt(providers, at)) D::openProvider(*router_, *provider);
    }

    void loadMore() override {
        if (PagingState::loadMore(view_.lock().get())) getData(fromePage);
    }

    std::string getCategoryName() const override {
        switch (fromePage) {
            case FromPage::Search: return searchTitle;
            case FromPage::Filter: return D::filterTitle;
            case FromPage::ViewAll: return catName.value_or("");
        }
        return "";
    }

    // Asks for page `currentPage` of the list that `from` names; a category list without its
    // category has nothing to ask for.
    virtual void getData(FromPage from) {
        switch (from) {
            case FromPage::Search: interactor_->search(searchText.value_or(""), currentPage); break;
            case FromPage::Filter: askFilteredPage(*interactor_, currentPage); break;
            case FromPage::ViewAll:
                if (catId) D::askForCategory(*interactor_, currentPage, *catId);
                break;
        }
    }

    // The count text: what lies beyond the pages asked so far, or "total.count.no.result".
    virtual void calculateTotalRecord(std::int64_t total) {
        if (auto view = view_.lock()) view->totalResultCount(resultCountText(total, currentPage));
    }

    // How the list was opened; a vertical's presenter takes its own choices from it.
    const typename D::ListArguments openedWith;
    // The rows loaded so far; none until the first successful reply.
    std::optional<std::vector<Provider>> providers;
    std::optional<std::string> searchText;
    FromPage fromePage;
    std::optional<std::int64_t> catId;
    std::optional<std::string> catName;

protected:
    // None while no list has arrived.
    std::optional<int> heldCount() const {
        if (!providers) return std::nullopt;
        return static_cast<int>(providers->size());
    }

    // A page's reply: the count text, then the rows (PagingState).
    void pageReplied(Result<typename D::Model> result) {
        auto view = view_.lock();
        if (result.isFailure()) {
            pageFailed(view.get());
            D::pageFailed(view.get(), result.error());
            return;
        }
        typename D::Model model = std::move(result).value();
        calculateTotalRecord(model.totalRecords.value_or(0));
        pageArrived(providers, std::move(model.data), model.totalPages, view.get());
    }

    // A vertical without a filter asks nothing for one.
    virtual void askFilteredPage(typename D::Interactor&, int) {}

private:
    std::weak_ptr<typename D::View> view_;
    const std::shared_ptr<typename D::Router> router_;
    const std::shared_ptr<typename D::Interactor> interactor_;
};

}  // namespace quil
