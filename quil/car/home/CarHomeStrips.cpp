#include "quil/car/home/CarHomeStrips.h"

#include "quil/car/CarMainCategory.h"
#include "quil/ui/strips/BranchCountCard.h"

namespace quil {

void CarHomeStrips::askForPage(Interactor& interactor, int page) {
    interactor.getCarCategories(page, carMainCategoryId);
}

// A card of the car home is filled only for a provider it holds; any other shows empty texts.
void CarHomeStrips::fillProvider(ProviderCell& cell, const Provider* provider) {
    fillBranchCountCard(cell, provider, "");
}

void CarHomeStrips::openProvider(Router& router, const Provider& provider) {
    if (provider.id) router.navigateToDetails(*provider.id);
}

}  // namespace quil
