/*
 * Finds this process's accepted TCP connections by walking the descriptors listed in /proc/self/fd
 * and comparing each socket's local and peer ports, then shuts down the matching ones. drop stops
 * at the first descriptor with the given remote port; dropAll visits every descriptor and cuts
 * each one accepted on the local port.
 */
#include "sandbox/server/ConnectionDropper.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>

namespace sandbox {

namespace {

int portOf(const sockaddr_storage& address) {
    // Only IPv4 and IPv6 addresses carry a port; any other family gives -1 and never matches.
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

// The remote port of an accepted connection on `localPort`, or -1 for any other descriptor.
int acceptedPeerPort(int fd, int localPort) {
    sockaddr_storage local{};
    sockaddr_storage remote{};
    socklen_t localLength = sizeof local;
    socklen_t remoteLength = sizeof remote;
    // getsockname fails on files and pipes, so they are skipped; the listening socket has no peer,
    // so getpeername fails and it is skipped too.
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0) return -1;
    if (portOf(local) != localPort) return -1;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &remoteLength) != 0) return -1;
    return portOf(remote);
}

// Calls `visit` with each open descriptor of this process above stderr, until it returns true.
template <typename Visit>
void visitDescriptors(Visit visit) {
    DIR* descriptors = opendir("/proc/self/fd");
    if (descriptors == nullptr) return;
    while (const dirent* entry = readdir(descriptors)) {
        const int fd = std::atoi(entry->d_name);
        // "." and ".." parse as 0 and fall under the stderr cut-off; the directory stream's own
        // descriptor is skipped.
        if (fd > 2 && fd != dirfd(descriptors) && visit(fd)) break;
    }
    closedir(descriptors);
}

}  // namespace

bool ConnectionDropper::drop(int localPort, int remotePort) {
    bool dropped = false;
    // Ports are positive, so zero or negative never names a connection.
    if (remotePort <= 0) return false;
    visitDescriptors([&](int fd) {
        if (acceptedPeerPort(fd, localPort) != remotePort) return false;
        // The walk stops at the first match; the result is whether its shutdown succeeded.
        dropped = ::shutdown(fd, SHUT_RDWR) == 0;
        return true;
    });
    return dropped;
}

void ConnectionDropper::dropAll(int localPort) {
    visitDescriptors([localPort](int fd) {
        if (acceptedPeerPort(fd, localPort) > 0) ::shutdown(fd, SHUT_RDWR);
        // Returning false keeps the walk going over every descriptor.
        return false;
    });
}

}  // namespace sandbox
