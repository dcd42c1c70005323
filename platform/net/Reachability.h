#pragma once

#include <optional>

namespace quil_platform {

// Whether any network interface is up (loopback included); tests can force the answer.
class Reachability {
public:
    static bool isReachable();
    // A forced answer until reset with std::nullopt.
    static void force(std::optional<bool> reachable);
};

}  // namespace quil_platform
