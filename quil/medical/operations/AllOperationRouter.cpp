/*
 * Stores the operations screen weakly, so the router never keeps it alive; navigation does
 * nothing.
 */
#include "quil/medical/operations/AllOperationRouter.h"

namespace quil {

AllOperationRouter::AllOperationRouter(const std::shared_ptr<AllOperationVC>& vc) : vc_(vc) {}

void AllOperationRouter::goToDetails() {}

}  // namespace quil
