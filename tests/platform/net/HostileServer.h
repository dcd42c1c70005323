#pragma once

// A raw HTTP server on a free loopback port whose every connection runs a test's behaviour in a
// thread of its own: it can trickle, stall or send replies no well-behaved server would.
// Header-only: include it by path.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>
#include <string>
#include <thread>
#include <vector>

class HostileServer {
public:
    class Connection {
    public:
        Connection(int socket, HostileServer& server) : socket_(socket), server_(server) {}
        // Reads up to the end of the request's header block; false when the client left first.
        bool readRequest() {
            std::string received;
            char buffer[4096];
            while (received.find("\r\n\r\n") == std::string::npos) {
                const ssize_t count = ::recv(socket_, buffer, sizeof buffer, 0);
                if (count <= 0) return false;
                received.append(buffer, static_cast<std::size_t>(count));
            }
            request_ = std::move(received);
            return true;
        }
        // The head of the request last read ("GET /path HTTP/1.1\r\n...").
        const std::string& request() const { return request_; }
        bool send(std::string_view bytes) {
            while (!bytes.empty()) {
                const ssize_t count = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                if (count <= 0) return false;
                bytes.remove_prefix(static_cast<std::size_t>(count));
            }
            return true;
        }
        // Waits `pause`, or less when the server stops; false once it is stopping.
        bool pause(std::chrono::milliseconds pause) { return server_.waitUnlessStopping(pause); }
        // Keeps the connection open, silent, until the server stops.
        void holdUntilStopped() {
            while (pause(std::chrono::seconds(1))) {
            }
        }

    private:
        int socket_;
        HostileServer& server_;
        std::string request_;
    };
    using Behaviour = std::function<void(Connection&)>;

    explicit HostileServer(Behaviour behaviour) : behaviour_(std::move(behaviour)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 512) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("the hostile server cannot listen");
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { acceptConnections(); });
    }

    ~HostileServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        {
            // Wakes behaviours blocked reading a connection the client keeps idle.
            std::lock_guard lock(mutex_);
            for (int socket : openSockets_) ::shutdown(socket, SHUT_RDWR);
        }
        ::shutdown(listener_, SHUT_RDWR);
        acceptor_.join();
        ::close(listener_);
        for (auto& worker : workers_) worker.join();  // the acceptor, the only one adding, is gone
    }

    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Connections accepted so far, and the most that were open at once.
    int connectionsAccepted() const { return accepted_; }
    int mostConnectionsAtOnce() const { return mostOpen_; }

private:
    void acceptConnections() {
        while (true) {
            const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (socket < 0) return;
            std::lock_guard lock(mutex_);
            if (stopping_) {
                ::close(socket);
                return;
            }
            ++accepted_;
            mostOpen_ = std::max(mostOpen_.load(), ++open_);
            openSockets_.insert(socket);
            try {
                workers_.emplace_back([this, socket] { serve(socket); });
            } catch (const std::system_error&) {  // out of threads: the client sees a dropped connection
                openSockets_.erase(socket);
                ::close(socket);
                --open_;
            }
        }
    }

    void serve(int socket) {
        Connection connection(socket, *this);
        behaviour_(connection);
        {
            std::lock_guard lock(mutex_);
            openSockets_.erase(socket);
        }
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        --open_;
    }

    bool waitUnlessStopping(std::chrono::milliseconds pause) {
        std::unique_lock lock(mutex_);
        return !wake_.wait_for(lock, pause, [this] { return stopping_; });
    }

    Behaviour behaviour_;
    int listener_ = -1;
    int port_ = 0;
    std::thread acceptor_;
    std::vector<std::thread> workers_;
    std::set<int> openSockets_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::atomic<int> accepted_{0};
    std::atomic<int> open_{0};
    std::atomic<int> mostOpen_{0};
};
