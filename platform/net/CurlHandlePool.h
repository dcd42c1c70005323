#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <vector>

namespace quil_platform {

// Idle curl easy handles kept for the next transfer: resetting a handle costs less than making a
// new one. Used from one thread, like the run loop that owns it.
class CurlHandlePool {
public:
    static constexpr std::size_t maximumIdle = 16;

    CurlHandlePool() = default;
    ~CurlHandlePool();
    CurlHandlePool(const CurlHandlePool&) = delete;
    CurlHandlePool& operator=(const CurlHandlePool&) = delete;

    // A handle with curl's default options; null when none can be made.
    CURL* acquire();
    // Takes back a handle that is in no multi handle: reset and kept, or cleaned up when the pool
    // is full.
    void release(CURL* easy);

private:
    std::vector<CURL*> idle_;
};

}  // namespace quil_platform
