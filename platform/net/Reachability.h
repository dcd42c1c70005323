#pragma once

#include <optional>
#include <string_view>

namespace quil_platform {

// Whether the network can be reached. Only interfaces that can reach another host count: the
// loopback interface is always up and proves nothing, so a machine with nothing else is offline.
// A server on this machine (a loopback host) is reachable all the same. Tests can force the answer.
class Reachability {
public:
    static bool isReachable();
    // Whether a server on `host` can be reached: always for a loopback host, else isReachable().
    static bool isReachable(std::string_view host);
    static bool isLoopbackHost(std::string_view host);
    // A forced answer until reset with std::nullopt; resetting also forgets the last probe.
    static void force(std::optional<bool> reachable);
};

}  // namespace quil_platform
