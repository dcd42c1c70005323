#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/CurlHandlePool.h"
#include "platform/net/DataResponse.h"
#include "platform/net/HTTPHeaders.h"
#include "platform/net/NetworkError.h"
#include "platform/net/URLRequest.h"

namespace quil_platform {

// One curl easy handle, taken from a pool and set up from a URLRequest: collects the reply's headers and body (up to a
// limit) and turns the way the transfer ended into the response's status, body or error.
class CurlTransfer {
public:
    // A reply's header block may hold at most this many bytes and lines; a server sending more is
    // broken or hostile, and the reply is refused as not valid.
    static constexpr std::size_t maximumHeaderBytes = 64 * 1024;
    static constexpr std::size_t maximumHeaderLines = 500;

    // How many times one request may go out: curl sends it again when a reused connection turns
    // out dead, once per idle connection it holds; one retry is enough, more would repeat a tap.
    static constexpr int maximumSends = 2;

    // The most room made ahead for a reply's body from the length it announces.
    static constexpr std::size_t maximumBodyReservation = 4 * 1024 * 1024;

    struct Limits {
        std::chrono::milliseconds timeout;
        std::size_t maximumBodySize;
    };

    CurlTransfer(const URLRequest& request, Limits limits, std::shared_ptr<CurlHandlePool> pool);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return easy_; }
    // Set when the request cannot be sent at all (bad header field, no handle).
    const std::optional<NetworkError>& setupError() const { return setupError_; }
    // The absolute target of a redirect reply's Location, once the transfer is over.
    std::optional<std::string> redirectURL() const;
    // Moves the outcome of a transfer that ended with `code` into `response`.
    void complete(CURLcode code, DataResponse& response);

private:
    void configure(const URLRequest& request, Limits limits);
    void setMethodAndBody(const URLRequest& request);
    bool buildHeaderList(const URLRequest& request);
    void linkHeaderNodes();
    NetworkError errorFor(CURLcode code) const;
    // False when the header block has grown past the limits.
    bool receiveHeaderLine(std::string_view line);
    void reserveBody(std::string_view contentLength);

    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int onPrerequest(void* self, char* address, char* localAddress, int port, int localPort);

    std::shared_ptr<CurlHandlePool> pool_;
    CURL* easy_ = nullptr;
    // The request's header lines for curl, which reads them until the transfer ends: the text of
    // every line, and the list's nodes pointing into it.
    std::string headerText_;
    std::vector<curl_slist> headerNodes_;
    std::optional<NetworkError> setupError_;
    std::size_t maximumBodySize_ = 0;
    bool bodyTooLarge_ = false;
    bool headersTooLarge_ = false;
    int sends_ = 0;
    bool retriesExhausted_ = false;
    std::size_t headerBytes_ = 0;
    std::size_t headerLines_ = 0;
    std::string body_;
    HTTPHeaders headers_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace quil_platform
