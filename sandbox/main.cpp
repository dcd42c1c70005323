// quil-sandbox [--port N] [--data DIR]: the SDK sandbox server on 127.0.0.1 until SIGINT/SIGTERM.

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "sandbox/server/SandboxServer.h"

namespace {

// SIGINT/SIGTERM may reach any thread; the handler only writes to this pipe, which main() reads.
int stopPipe[2] = {-1, -1};

// Runs as the signal handler, so it only calls write, which POSIX allows there; a full or failed
// pipe is ignored because one byte already waiting is enough to wake main().
void requestStop(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = write(stopPipe[1], &byte, 1);
}

// The pipe must exist before the handlers are set, or an early signal would write to descriptor
// -1; sa_flags stay zero, so reads interrupted by a signal fail with EINTR.
bool installStopHandlers() {
    if (pipe(stopPipe) != 0) return false;
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    return true;
}

void waitForStop() {
    char byte = 0;
    // Retries only on EINTR; the first byte, end of file or any other read error all end the wait.
    while (read(stopPipe[0], &byte, 1) < 0 && errno == EINTR) {
    }
}

struct Options {
    // Port 0 is passed to server.start unchanged when "--port" is absent.
    int port = 0;
    std::string dataDirectory;
};

bool parsePort(const char* text, int& port) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // Rejects empty text, trailing characters and values outside 0..65535: "80x" stops strtol at
    // 'x' and fails.
    if (end == text || *end != '\0' || value < 0 || value > 65535) return false;
    port = static_cast<int>(value);
    return true;
}

// A flag without a following value, or any unknown argument, fails the whole parse; a repeated
// flag keeps its last value.
bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--port" && i + 1 < argc) {
            if (!parsePort(argv[++i], options.port)) return false;
        } else if (argument == "--data" && i + 1 < argc) {
            options.dataDirectory = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: quil-sandbox [--port N] [--data DIR]\n");
        // Exit code 2 means bad arguments; 1 means the pipe, handlers or server start failed.
        return 2;
    }
    if (!installStopHandlers()) {
        std::perror("quil-sandbox");
        return 1;
    }
    sandbox::SandboxServer server;
    if (!options.dataDirectory.empty()) server.setDataDirectory(options.dataDirectory);
    try {
        server.start(options.port);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("quil-sandbox listening on %s\n", server.baseURL().c_str());
    // Flushed at once so a process reading stdout through a pipe sees the URL before the server
    // waits.
    std::fflush(stdout);
    waitForStop();
    server.stop();
    return 0;
}
