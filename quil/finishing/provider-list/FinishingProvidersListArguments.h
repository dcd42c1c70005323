#pragma once

#include "quil/ui/paging/ProviderListOpening.h"

namespace quil {

// How a finishing provider list is opened: the finishing vertical has no filter, so a category or
// a search text is all it takes.
using FinishingProvidersListArguments = ProviderListOpening;

}  // namespace quil
