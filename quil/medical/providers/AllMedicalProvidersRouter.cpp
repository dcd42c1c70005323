/*
 * Keeps its screen weakly; opening a provider's details does nothing.
 */
#include "quil/medical/providers/AllMedicalProvidersRouter.h"

namespace quil {

AllMedicalProvidersRouter::AllMedicalProvidersRouter(const std::shared_ptr<AllMedicalProviderTabVC>& vc) : vc_(vc) {}

void AllMedicalProvidersRouter::goToDetails() {}

}  // namespace quil
