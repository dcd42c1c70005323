#pragma once

namespace sandbox {

// Cuts the server side of a connection, identified by its two ports, without sending anything:
// the socket is shut down (not closed; the server closes it as usual afterwards).
class ConnectionDropper {
public:
    static bool drop(int localPort, int remotePort);
    // Cuts every connection accepted on `localPort`, so idle keep-alive connections do not hold
    // a stopping server for the keep-alive time-out.
    static void dropAll(int localPort);
};

}  // namespace sandbox
