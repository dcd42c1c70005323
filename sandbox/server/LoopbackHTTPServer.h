#pragma once

#include <httplib.h>

namespace sandbox {

// cpp-httplib's server with a listen backlog wide enough for a burst of simultaneous clients
// (its own is 5, which makes the rest retry their connection a second later).
class LoopbackHTTPServer : public httplib::Server {
public:
    // Binds 127.0.0.1 (port 0: any free port); returns the port, or -1.
    int bindLoopback(int port);
};

}  // namespace sandbox
