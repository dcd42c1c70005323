#include "quil/wedding/home/WeddingHomeStrips.h"

#include "quil/ui/strips/BranchCountCard.h"
#include "quil/wedding/WeddingMainCategory.h"

namespace quil {

void WeddingHomeStrips::askForPage(Interactor& interactor, int page) {
    interactor.getWeddingCategories(page, weddingMainCategoryId);
}

// A card without a provider reads as a provider with no rating and no branches: "0" for both.
void WeddingHomeStrips::fillProvider(ProviderCell& cell, const Provider* provider) {
    fillBranchCountCard(cell, provider, "0");
}

void WeddingHomeStrips::openProvider(Router& router, const Provider& provider) {
    if (provider.id && provider.categoryId) router.navigateToDetails(*provider.id, *provider.categoryId);
}

}  // namespace quil
