#include "platform/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>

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

}  // namespace

bool Reachability::isReachable() {
    const int forced = forcedAnswer.load();
    if (forced >= 0) return forced == 1;
    return anyInterfaceUp();
}

void Reachability::force(std::optional<bool> reachable) { forcedAnswer = reachable ? (*reachable ? 1 : 0) : -1; }
