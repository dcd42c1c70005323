#pragma once

namespace quil {

// Whether the SDK server can be reached: a network is up, or the server is on this machine.
// Asked afresh on every read.
class Connectivity {
public:
    static bool isConnectedToInternet();
};

}  // namespace quil
