#include "platform/net/Reachability.h"

#include "platform/foundation/TextUtilities.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>

namespace quil_platform {

namespace {

// -1: not forced; 0 or 1: the forced answer.
std::atomic<int> forcedAnswer{-1};

// An address through which another host can be reached: IPv4, or IPv6 beyond the local link.
bool isRoutableAddress(const sockaddr* address) {
    if (address == nullptr) return false;
    if (address->sa_family == AF_INET) return true;
    if (address->sa_family != AF_INET6) return false;
    const auto& ip6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    return !IN6_IS_ADDR_LINKLOCAL(&ip6) && !IN6_IS_ADDR_LOOPBACK(&ip6);
}

bool anyOutwardInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* entry = list; entry != nullptr && !up; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        up = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0 &&
             isRoutableAddress(entry->ifa_addr);
    }
    freeifaddrs(list);
    return up;
}

// Asking the kernel for the interface list costs tens of microseconds, more than a loopback round
// trip; the platform's reachability is a monitor that is read, not a probe per request. An answer
// at most this old stands in for the monitor.
constexpr auto answerLifetime = std::chrono::seconds(1);

struct Probe {
    std::mutex mutex;
    std::chrono::steady_clock::time_point probedAt;
    bool answer = false;
    bool probed = false;
};

Probe& lastProbe() {
    static Probe probe;
    return probe;
}

bool cachedInterfaceUp() {
    Probe& probe = lastProbe();
    auto& [mutex, probedAt, answer, probed] = probe;
    std::lock_guard lock(mutex);
    const auto now = std::chrono::steady_clock::now();
    if (!probed || now - probedAt >= answerLifetime) {
        answer = anyOutwardInterfaceUp();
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

bool Reachability::isLoopbackHost(std::string_view host) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const std::string name = TextUtilities::asciiLowercased(host);
    if (name == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, name.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, name.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

bool Reachability::isReachable(std::string_view host) {
    const int forced = forcedAnswer.load();
    if (forced >= 0) return forced == 1;
    return isLoopbackHost(host) || cachedInterfaceUp();
}

void Reachability::force(std::optional<bool> reachable) {
    forcedAnswer = reachable ? (*reachable ? 1 : 0) : -1;
    Probe& probe = lastProbe();
    std::lock_guard lock(probe.mutex);
    probe.probed = false;
}

}  // namespace quil_platform
