/*
 * Drives the medical provider list: page 1 at load, further pages only when PagingState allows,
 * each reply either merged by MedicalPaging's pageArrived or reported through pageFailed, and rows
 * filled from catMedicalProviders by index. The view is locked on each call and passed on as a
 * possibly null pointer.
 */
#include "quil/medical/providers/AllMedicalProvidersPresenter.h"

#include "quil/core/ElementAt.h"
#include "quil/core/NumberText.h"
#include "quil/medical/MonthlyPrice.h"
#include "quil/medical/providers/AllMedicalProvidersCellProtocol.h"
#include "quil/medical/providers/AllMedicalProvidersInteractorProtocol.h"
#include "quil/medical/providers/AllMedicalProvidersRouterProtocol.h"
#include "quil/medical/providers/AllMedicalProvidersViewProtocol.h"

#include "platform/foundation/Console.h"

#include <utility>

namespace quil {

// The first request names page 1 itself, whatever `currentPage` holds.
void AllMedicalProvidersPresenter::viewDidLoad() {
    if (auto view = view_.lock()) view->initalSetup();
    interactor_->getAllMedicalProviders(medicalCategoryId, firstPage);
}

int AllMedicalProvidersPresenter::providersCount() const { return static_cast<int>(catMedicalProviders.size()); }

const char* AllMedicalProvidersPresenter::avatarFor(std::optional<std::int64_t> type) {
    return type == 2 ? hospitalAvatar : doctorAvatar;
}

void AllMedicalProvidersPresenter::configureCell(AllMedicalProvidersCellProtocol& cell, int at) {
    const CatMedicalProvider* found = elementAt(catMedicalProviders, at);
    // An index elementAt does not find gets empty texts and the doctor avatar, so a reused cell
    // keeps no earlier provider's texts.
    if (!found) {
        cell.categoryName("");
        cell.doctorName("");
        cell.setRate("");
        cell.setImage("", doctorAvatar);
        cell.setPrice("");
        return;
    }
    const CatMedicalProvider& provider = *found;
    cell.categoryName(provider.providerType.value_or(""));
    cell.doctorName(provider.name.value_or(""));
    cell.setRate(NumberText::plainDecimal(provider.rate.value_or(1.0)));
    cell.setImage(provider.image.value_or(""), avatarFor(provider.type));
    cell.setPrice(calculatePrice(provider.startFrom));
}

std::string AllMedicalProvidersPresenter::calculatePrice(double with) const { return MonthlyPrice::text(with); }

void AllMedicalProvidersPresenter::didItemSelected(int) {}

void AllMedicalProvidersPresenter::loadMore() {
    // The request is sent only when PagingState::loadMore returns true, and it reads currentPage
    // after that call has run.
    if (PagingState::loadMore(view_.lock().get())) interactor_->getAllMedicalProviders(medicalCategoryId, currentPage);
}

void AllMedicalProvidersPresenter::allMedicalProviders(Result<CatMedicalProviderModel> result) {
    auto view = view_.lock();
    // A failure is printed and handed to pageFailed; nothing is appended to catMedicalProviders.
    if (result.isFailure()) {
        print("error", result.error().debugDescription());
        pageFailed(view.get());
        return;
    }
    CatMedicalProviderModel model = std::move(result).value();
    // The page's providers are moved in, so `model.data` is empty afterwards; totalPages comes
    // from the same reply.
    pageArrived(catMedicalProviders, std::move(model.data), model.totalPages, view.get());
}

}  // namespace quil
