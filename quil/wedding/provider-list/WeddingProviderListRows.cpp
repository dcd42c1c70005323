/*
 * Fills rows, opens providers and reports failures for the wedding provider list on behalf of the
 * shared list presenter.
 */
#include "quil/wedding/provider-list/WeddingProviderListRows.h"

#include "quil/ui/paging/BranchCountRow.h"

#include "platform/foundation/Console.h"

namespace quil {

void WeddingProviderListRows::fillRow(RowCell& cell, const Provider& provider) { fillBranchCountRow(cell, provider); }

void WeddingProviderListRows::openProvider(Router& router, const Provider& provider) {
    // A provider that lacks an id or a category is not opened, so the tap does nothing.
    if (provider.id && provider.categoryId) router.navigateToDetails(*provider.id, *provider.categoryId);
}

void WeddingProviderListRows::pageFailed(View*, const CustomError& error) {
    print("error", error.localizedDescription());
}

}  // namespace quil
