#include "quil/core/Connectivity.h"

#include "platform/net/Reachability.h"
#include "quil/core/PlatformNames.h"

namespace quil {

bool Connectivity::isConnectedToInternet() { return Reachability::isReachable(); }

}  // namespace quil
