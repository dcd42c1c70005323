#include "quil/core/Connectivity.h"

#include "platform/net/Reachability.h"
#include "quil/core/APIConstants.h"
#include "quil/core/PlatformNames.h"

namespace quil {

// A server on this machine (a sandbox, a local proxy) answers without any network.
bool Connectivity::isConnectedToInternet() {
    if (const auto& server = APIConstants::parsedBaseURL()) return Reachability::isReachable(server->host());
    return Reachability::isReachable();
}

}  // namespace quil
