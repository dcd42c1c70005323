/*
 * Wires the screen, the interactor and the reply together. make registers the presenter as the
 * interactor's output. viewDidLoad shows the skeleton and sends the request. details stores the
 * categories and fills the screen. configureCell then fills each cell from the stored categories.
 * The view is held weakly, so each call to it is skipped once it is gone.
 */
#include "quil/instalments/package-details/PackageDetialsPresenter.h"

#include "quil/core/ElementAt.h"
#include "quil/core/NumberText.h"
#include "quil/instalments/package-details/PackageDetialsCellProtocol.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace quil {

std::shared_ptr<PackageDetialsPresenter> PackageDetialsPresenter::make(
    const std::weak_ptr<PackageDetialsViewProtocol>& view, std::shared_ptr<PackageDetialsRouterProtocol> router,
    std::shared_ptr<PackageDetialsInteractorProtocol> interactor, std::optional<std::string> id) {
    auto presenter = std::make_shared<PackageDetialsPresenter>(view, std::move(router), interactor, std::move(id));
    // Registration happens here and not in the constructor, because a shared_ptr owning the
    // presenter must already exist before it can be handed out as a weak output.
    if (interactor) interactor->viewDidLoad(presenter);
    return presenter;
}

PackageDetialsPresenter::PackageDetialsPresenter(std::weak_ptr<PackageDetialsViewProtocol> view,
                                                 std::shared_ptr<PackageDetialsRouterProtocol> router,
                                                 std::shared_ptr<PackageDetialsInteractorProtocol> interactor,
                                                 std::optional<std::string> id)
    : id(std::move(id)), view_(std::move(view)), router_(std::move(router)), interactor_(std::move(interactor)) {}

void PackageDetialsPresenter::viewDidLoad() {
    if (auto view = view_.lock()) {
        view->initialSetup();
        view->showSkeleton();
    }
    getPackageDetails();
}

void PackageDetialsPresenter::getPackageDetails() {
    // Without an id or an interactor nothing is sent, and the skeleton shown in viewDidLoad is
    // hidden only by details.
    if (id && interactor_) interactor_->getPackageDetails(*id);
}

std::optional<int> PackageDetialsPresenter::getCategoriesCount() {
    if (!categories) return std::nullopt;
    return static_cast<int>(categories->size());
}

void PackageDetialsPresenter::configureCell(PackageDetialsCellProtocol& cell, int index) {
    // Outside the list the cell is emptied; a category without items empties the details too, so
    // a reused cell never shows another category's items.
    static const PackageCategories none;
    const PackageCategories* found = elementAt(categories, index);
    const PackageCategories& category = found ? *found : none;
    cell.setTitle(category.name.value_or(""));
    cell.setDetails(category.items ? bulletedItems(*category.items) : "");
}

void PackageDetialsPresenter::details(const Result<PackageModel>& result) {
    auto view = view_.lock();
    // The skeleton comes off on failure as well as on success.
    if (view) view->hideSkeleton();
    const PackageModel* model = result.valueIfSuccess();
    if (!model) {
        if (view) view->showError(result.error());
        return;
    }
    const PackageDetials& package = model->data;
    // The categories are stored before the view check, so the count and the cells match the reply
    // even if the view was gone meanwhile.
    categories = package.packageCategories;
    if (!view) return;
    view->setTitle(package.name.value_or(""));
    view->setDetails(package.detials.value_or(""));
    view->setPrice(NumberText::plainDecimal(package.pricePerMeter) + package.pricingType);
    view->reloadList();
}

std::string PackageDetialsPresenter::bulletedItems(const std::string& items) {
    constexpr std::string_view separator = "||";
    std::string text = "* ";
    std::size_t from = 0;
    // Each search starts just past the previous separator. For "a||b||c", "||" is found at 1 and
    // then at 4, which appends "a" and then "b", and the tail "c" is added after the loop, giving
    // "* a\n * b\n * c". An empty string gives "* ".
    for (std::size_t at = items.find(separator); at != std::string::npos; at = items.find(separator, from)) {
        text.append(items, from, at - from);
        text += "\n * ";
        from = at + separator.size();
    }
    text.append(items, from, std::string::npos);
    return text;
}

}  // namespace quil
