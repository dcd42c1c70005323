/*
 * Fills and opens rows for the car provider list, and reports a failed page.
 */
#include "quil/car/provider-list/CarProviderListRows.h"

#include "quil/ui/paging/BranchCountRow.h"

#include "platform/foundation/Console.h"

namespace quil {

void CarProviderListRows::fillRow(RowCell& cell, const Provider& provider) { fillBranchCountRow(cell, provider); }

void CarProviderListRows::openProvider(Router& router, const Provider& provider) {
    // A provider without an id opens nothing.
    if (provider.id) router.navigateToDetails(*provider.id);
}

// Prints a fixed text; neither argument is read.
void CarProviderListRows::pageFailed(View*, const CustomError&) { print("error"); }

}  // namespace quil
