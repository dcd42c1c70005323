#pragma once

namespace quil {

// Whether any network is reachable, asked afresh on every read.
class Connectivity {
public:
    static bool isConnectedToInternet();
};

}  // namespace quil
