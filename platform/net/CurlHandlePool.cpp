#include "platform/net/CurlHandlePool.h"

namespace quil_platform {

CurlHandlePool::~CurlHandlePool() {
    for (CURL* easy : idle_) curl_easy_cleanup(easy);
}

CURL* CurlHandlePool::acquire() {
    if (idle_.empty()) return curl_easy_init();
    CURL* easy = idle_.back();
    idle_.pop_back();
    return easy;
}

void CurlHandlePool::release(CURL* easy) {
    if (easy == nullptr) return;
    if (idle_.size() >= maximumIdle) {
        curl_easy_cleanup(easy);
        return;
    }
    // Reset now, so no option keeps pointing at the transfer that used the handle.
    curl_easy_reset(easy);
    idle_.push_back(easy);
}

}  // namespace quil_platform
