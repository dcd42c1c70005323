#include "platform/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <chrono>
#include <mutex>

namespace quil_platform {

namespace {

// -1: not forced; 0 or 1: the forced answer.
std::atomic<int> forcedAnswer{-1};

bool anyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* entry = list; entry != nullptr && !up; entry = entry->ifa_next)
        up = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
    freeifaddrs(list);
    return up;
}

// Asking the kernel for the interface list costs tens of microseconds, more than a loopback round
// trip; the platform's reachability is a monitor that is read, not a probe per request. An answer
// at most this old stands in for the monitor.
constexpr auto answerLifetime = std::chrono::seconds(1);

bool cachedInterfaceUp() {
    static std::mutex mutex;
    static std::chrono::steady_clock::time_point probedAt;
    static bool answer = false;
    static bool probed = false;
    std::lock_guard lock(mutex);
    const auto now = std::chrono::steady_clock::now();
    if (!probed || now - probedAt >= answerLifetime) {
        answer = anyInterfaceUp();
        probedAt = now;
        probed = true;
    }
    return answer;
}

}  // namespace

bool Reachability::isReachable() {
    const int forced = forcedAnswer.load();
    if (forced >= 0) return forced == 1;
    return cachedInterfaceUp();
}

void Reachability::force(std::optional<bool> reachable) { forcedAnswer = reachable ? (*reachable ? 1 : 0) : -1; }

}  // namespace quil_platform
