#include "platform/net/CurlTransfer.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string_view>

namespace quil_platform {

namespace {

bool isTokenCharacter(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
        case '!': case '#': case '$': case '%': case '&': case '\'': case '*': case '+':
        case '-': case '.': case '^': case '_': case '`': case '|': case '~': return true;
        default: return false;
    }
}

// Rejects names and values that could smuggle a second header line or request.
bool isSafeHeaderField(const std::string& name, const std::string& value) {
    if (name.empty() || !std::all_of(name.begin(), name.end(), isTokenCharacter)) return false;
    return std::none_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

CurlTransfer::CurlTransfer(const URLRequest& request, Limits limits, std::shared_ptr<CurlHandlePool> pool)
    : pool_(std::move(pool)), easy_(pool_->acquire()) {
    if (easy_ == nullptr) {
        setupError_ = NetworkError(NetworkError::Kind::other, "cannot create a transfer");
        return;
    }
    if (!buildHeaderList(request)) {
        setupError_ = NetworkError(NetworkError::Kind::other, "invalid header field");
        return;
    }
    configure(request, limits);
}

CurlTransfer::~CurlTransfer() {
    pool_->release(easy_);
}

bool CurlTransfer::buildHeaderList(const URLRequest& request) {
    // One text block holds every line, NUL-terminated, and the list's nodes point into it: a
    // request's headers cost two allocations, not three per field as curl_slist_append's copies do.
    std::size_t textSize = sizeof "Expect:" + sizeof "Content-Type:";
    for (const auto& [name, value] : request.headers()) textSize += name.size() + value.size() + 3;
    headerText_.reserve(textSize);
    headerNodes_.reserve(request.headers().size() + 2);
    bool hasContentType = false;
    auto addLine = [this](std::initializer_list<std::string_view> parts) {
        headerNodes_.push_back(curl_slist{nullptr, nullptr});
        for (std::string_view part : parts) headerText_.append(part);
        headerText_.push_back('\0');
    };
    for (const auto& [name, value] : request.headers()) {
        if (!isSafeHeaderField(name, value)) return false;
        hasContentType = hasContentType || HTTPHeaders::namesEqual(name, "Content-Type");
        // "Name;" is curl's way of sending a header with an empty value.
        if (value.empty()) addLine({name, ";"});
        else addLine({name, ": ", value});
    }
    // No "Expect: 100-continue" pause before bodies, and no Content-Type the request did not set.
    addLine({"Expect:"});
    if (!hasContentType) addLine({"Content-Type:"});
    linkHeaderNodes();
    return true;
}

// Lines hold no NUL of their own (isSafeHeaderField refuses them), so each ends at the next one.
void CurlTransfer::linkHeaderNodes() {
    char* line = headerText_.data();
    for (std::size_t i = 0; i < headerNodes_.size(); ++i) {
        headerNodes_[i].data = line;
        headerNodes_[i].next = i + 1 < headerNodes_.size() ? &headerNodes_[i + 1] : nullptr;
        line += std::char_traits<char>::length(line) + 1;
    }
}

void CurlTransfer::configure(const URLRequest& request, Limits limits) {
    maximumBodySize_ = limits.maximumBodySize;
    const long timeoutMs = static_cast<long>(limits.timeout.count());
    const long lowSpeedSeconds = std::max<long>(1, (timeoutMs + 999) / 1000);
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.absoluteString().c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);  // the session follows redirects (RedirectRule)
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, lowSpeedSeconds);
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maximumBodySize_));
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerNodes_.data());
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy_, CURLOPT_PREREQFUNCTION, &CurlTransfer::onPrerequest);
    curl_easy_setopt(easy_, CURLOPT_PREREQDATA, this);
    setMethodAndBody(request);
}

void CurlTransfer::setMethodAndBody(const URLRequest& request) {
    switch (request.method) {
        case HTTPMethod::GET: curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L); break;
        case HTTPMethod::HEAD: curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L); break;
        case HTTPMethod::POST: break;  // the body below makes it a POST
        default: curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, toString(request.method).c_str());
    }
    const bool sendsBody = request.method == HTTPMethod::POST || !request.body.empty();
    if (sendsBody && request.method != HTTPMethod::GET && request.method != HTTPMethod::HEAD) {
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
}

std::size_t CurlTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t length = size * count;
    if (transfer.body_.size() + length > transfer.maximumBodySize_) {
        transfer.bodyTooLarge_ = true;
        return 0;  // makes curl end the transfer with a write error
    }
    transfer.body_.append(data, length);
    return length;
}

std::size_t CurlTransfer::onHeader(char* data, std::size_t size, std::size_t count, void* self) {
    const bool accepted = static_cast<CurlTransfer*>(self)->receiveHeaderLine(std::string_view(data, size * count));
    return accepted ? size * count : 0;  // 0 makes curl end the transfer with a write error
}

int CurlTransfer::onPrerequest(void* self, char*, char*, int, int) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    if (++transfer.sends_ <= maximumSends) return CURL_PREREQFUNC_OK;
    transfer.retriesExhausted_ = true;
    return CURL_PREREQFUNC_ABORT;
}

bool CurlTransfer::receiveHeaderLine(std::string_view line) {
    const bool statusLine = line.starts_with("HTTP/");
    if (statusLine) {
        headers_.removeAll();  // a new reply (after a redirect or an interim 1xx) starts
        headerBytes_ = 0;
        headerLines_ = 0;
    }
    headerBytes_ += line.size();
    if (headerBytes_ > maximumHeaderBytes || ++headerLines_ > maximumHeaderLines) {
        headersTooLarge_ = true;
        return false;
    }
    if (statusLine) return true;
    if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) return true;  // obsolete folding
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return true;
    const std::string_view name = trimmed(line.substr(0, colon));
    const std::string_view value = trimmed(line.substr(colon + 1));
    if (HTTPHeaders::namesEqual(name, "Content-Length")) reserveBody(value);
    headers_.add(std::string(name), std::string(value));
    return true;
}

// Room for the announced body, so it is not copied as it grows; a length past the limit is
// refused by curl later, and a large one gets only part of its room ahead, so a lying header cannot
// make the process reserve much memory.
void CurlTransfer::reserveBody(std::string_view contentLength) {
    std::size_t length = 0;
    const auto [end, failure] = std::from_chars(contentLength.data(), contentLength.data() + contentLength.size(), length);
    if (failure != std::errc() || end != contentLength.data() + contentLength.size()) return;
    body_.reserve(std::min({length, maximumBodySize_, maximumBodyReservation}));
}

NetworkError CurlTransfer::errorFor(CURLcode code) const {
    using Kind = NetworkError::Kind;
    const std::string detail = errorBuffer_[0] != '\0' ? std::string(errorBuffer_) : curl_easy_strerror(code);
    // curl refuses a header line over its own limit as if memory ran out, and too many headers as
    // a receive error; both are a broken reply, not a lost connection.
    const bool curlRefusedHeaders = code == CURLE_OUT_OF_MEMORY ||
                                    (code == CURLE_RECV_ERROR && detail.find("response headers") != std::string::npos);
    if (headersTooLarge_ || curlRefusedHeaders)
        return NetworkError(Kind::invalidResponse, "reply headers larger than the limit");
    if (retriesExhausted_) return NetworkError(Kind::connectionLost, "the connection was lost again on the retry");
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return NetworkError(Kind::timedOut, detail);
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return NetworkError(Kind::cannotConnect, detail);
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM: return NetworkError(Kind::connectionLost, detail);
        case CURLE_FILESIZE_EXCEEDED: return NetworkError(Kind::invalidResponse, "body larger than the limit");
        case CURLE_WRITE_ERROR:
            if (bodyTooLarge_) return NetworkError(Kind::invalidResponse, "body larger than the limit");
            return NetworkError(Kind::other, detail);
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_BAD_CONTENT_ENCODING: return NetworkError(Kind::invalidResponse, detail);
        default: return NetworkError(Kind::other, detail);
    }
}

std::optional<std::string> CurlTransfer::redirectURL() const {
    char* location = nullptr;
    if (curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || location == nullptr) return std::nullopt;
    return std::string(location);
}

void CurlTransfer::complete(CURLcode code, DataResponse& response) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    if (status > 0) response.statusCode = static_cast<int>(status);
    response.headers = std::move(headers_);
    if (code != CURLE_OK) {
        response.error = errorFor(code);
        return;  // no partial body: a failed transfer carries no data
    }
    if (status <= 0) {
        response.error = NetworkError(NetworkError::Kind::invalidResponse, "no HTTP status");
        return;
    }
    response.body = std::move(body_);
}

}  // namespace quil_platform
