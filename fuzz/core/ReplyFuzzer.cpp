// Feeds arbitrary replies to the HTTP client's reply handler and to the strict record decoding:
// no crash, no leak, a completion at most once, and every decoded record encodes and decodes back
// to the same text.
#include "quil/core/APICLient.h"
#include "quil/core/APIError.h"
#include "quil/core/records/CitiesModel.h"
#include "quil/core/records/Governerate.h"
#include "quil/core/records/ServiceBranch.h"
#include "quil/core/records/ServiceContacts.h"
#include "quil/core/enums/QUILModulesEnum.h"

#include "platform/foundation/Console.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quil {

// A provider-page-like reply: paging, nested lists of records and enumerations.
struct FuzzReply {
    bool status = false;
    std::optional<int> totalRecords;
    std::optional<std::int64_t> currentPage;
    std::optional<double> amount;
    std::optional<std::vector<ServiceBranch>> branches;
    std::optional<std::vector<ServiceContacts>> contacts;
    std::optional<std::vector<QUILModulesEnum>> modules;
    std::optional<std::vector<Governerate>> data;

    static const FieldTable<FuzzReply>& fields() {
        static const auto table = FieldTable<FuzzReply>()
                                      .field("status", &FuzzReply::status)
                                      .field("totalRecords", &FuzzReply::totalRecords)
                                      .field("currentPage", &FuzzReply::currentPage)
                                      .field("amount", &FuzzReply::amount)
                                      .field("branches", &FuzzReply::branches)
                                      .field("contacts", &FuzzReply::contacts)
                                      .field("modules", &FuzzReply::modules)
                                      .field("data", &FuzzReply::data);
        return table;
    }
};

}  // namespace quil

namespace {

using namespace quil;

void require(bool condition) {
    if (!condition) std::abort();
}

template <typename T>
void checkRoundTrip(std::string_view body) {
    std::string error;
    std::optional<T> decoded = JsonCoding::decode<T>(body, error);
    if (!decoded) {
        require(!error.empty());
        return;
    }
    std::optional<std::string> text = JsonCoding::encode(*decoded);
    require(text.has_value());
    std::optional<T> again = JsonCoding::decode<T>(*text, error);
    require(again.has_value());
    require(JsonCoding::encode(*again) == text);
}

// Input: byte 0 selects method and transport error, bytes 1-2 the status (0xFFFF: none), then
// header lines up to an empty line, then the body.
DataResponse responseFrom(std::string_view input) {
    URLRequest request(*URL::parse("https://sdk.test/sdk/api/v1/fuzz"));
    DataResponse response(request);
    if (input.size() < 3) {
        response.body = std::string(input);
        return response;
    }
    const auto selector = static_cast<unsigned char>(input[0]);
    response.request.method = (selector & 1) ? HTTPMethod::HEAD : HTTPMethod::GET;
    const unsigned status = static_cast<unsigned char>(input[1]) << 8 | static_cast<unsigned char>(input[2]);
    if (status != 0xFFFF) response.statusCode = static_cast<int>(status % 1000);
    switch ((selector >> 1) % 8) {
        case 1: response.error = ::NetworkError::cancelledError(); break;
        case 2: response.error = ::NetworkError(::NetworkError::Kind::timedOut); break;
        case 3: response.error = ::NetworkError(::NetworkError::Kind::connectionLost); break;
        default: break;
    }
    input.remove_prefix(3);
    std::size_t headersEnd = input.find("\n\n");
    std::string_view headers = headersEnd == std::string_view::npos ? std::string_view() : input.substr(0, headersEnd);
    response.body = std::string(headersEnd == std::string_view::npos ? input : input.substr(headersEnd + 2));
    while (!headers.empty()) {
        std::size_t end = headers.find('\n');
        std::string_view line = headers.substr(0, end);
        std::size_t colon = line.find(':');
        if (colon != std::string_view::npos)
            response.headers.add(std::string(line.substr(0, colon)), std::string(line.substr(colon + 1)));
        headers = end == std::string_view::npos ? std::string_view() : headers.substr(end + 1);
    }
    return response;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Console::setSink([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const DataResponse response = responseFrom(input);

    int completions = 0;
    APICLient::handleReply<FuzzReply>(response, [&completions](Result<FuzzReply> result) {
        ++completions;
        if (result.isFailure()) require(!result.error().code.has_value());
    });
    require(completions <= 1);
    if (response.isCancelled()) require(completions == 0);

    checkRoundTrip<FuzzReply>(response.body);
    checkRoundTrip<CitiesModel>(response.body);
    checkRoundTrip<std::vector<APIError>>(response.body);
    return 0;
}
