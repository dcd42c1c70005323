#include "sandbox/server/LoopbackHTTPServer.h"

#include <sys/socket.h>

namespace sandbox {

int LoopbackHTTPServer::bindLoopback(int port) {
    const int bound = port == 0 ? bind_to_any_port("127.0.0.1") : (bind_to_port("127.0.0.1", port) ? port : -1);
    // Skipped when binding failed and -1 is returned.
    if (bound > 0) ::listen(svr_sock_, SOMAXCONN);
    return bound;
}

}  // namespace sandbox
