// Feeds arbitrary replies to the HTTP client's reply handler and to the strict decoding of every
// record a screen reads from a reply: no crash, no leak, a completion at most once, and every
// decoded record encodes and decodes back to the same text.
#include "quil/core/APICLient.h"
#include "quil/core/APIError.h"
#include "quil/core/json/JsonDocument.h"
#include "quil/core/records/CitiesModel.h"
#include "quil/core/records/Governerate.h"
#include "quil/core/records/ServiceBranch.h"
#include "quil/core/records/ServiceContacts.h"
#include "quil/core/enums/QUILModulesEnum.h"

#include "quil/car/filter/CarFilterModel.h"
#include "quil/car/home/CarProviderModel.h"
#include "quil/car/provider-list/CarProviderListModel.h"
#include "quil/car/provider-page/CarDetailsModel.h"
#include "quil/finishing/home/FinishingCategoriesModel.h"
#include "quil/finishing/provider-list/FinishingProvidersListModel.h"
#include "quil/finishing/provider-page/FinishingDetailsModel.h"
#include "quil/home/categories/CategoriesModel.h"
#include "quil/home/home/AuthenticationModel.h"
#include "quil/home/services/ServicesModel.h"
#include "quil/instalments/cart/CartListModel.h"
#include "quil/instalments/package-details/PackageModel.h"
#include "quil/instalments/plans/InstallmentValuesModel.h"
#include "quil/medical/operations/SubCategoryModel.h"
#include "quil/medical/providers/CatMedicalProviderModel.h"
#include "quil/wedding/filter/WeddingFilterModel.h"
#include "quil/wedding/home/WeddingProviderModel.h"
#include "quil/wedding/package-details/WeddingPackagesModel.h"
#include "quil/wedding/provider-list/WeddingProviderListModel.h"
#include "quil/wedding/provider-page/WeddingDetialsModel.h"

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
void checkRoundTrip(std::optional<T> decoded, const std::string& error) {
    if (!decoded) {
        require(!error.empty());
        return;
    }
    std::optional<std::string> text = JsonCoding::encode(*decoded);
    require(text.has_value());
    std::string againError;
    std::optional<T> again = JsonCoding::decode<T>(*text, againError);
    require(again.has_value());
    require(JsonCoding::encode(*again) == text);
}

// Decodes a parsed reply as T, then checks the round trip.
template <typename T>
void checkDecoding(std::optional<JsonNode> root) {
    std::string error = "not JSON";
    std::optional<T> decoded;
    if (root) decoded = JsonCoding::decode<T>(*root, error);
    checkRoundTrip<T>(std::move(decoded), error);
}

// The reply handler as a screen asking for T uses it.
template <typename T>
void checkHandling(const DataResponse& response) {
    int completions = 0;
    APICLient::handleReply<T>(response, [&completions](Result<T> result) {
        ++completions;
        if (result.isFailure()) require(!result.error().code.has_value());
    });
    require(completions <= 1);
    if (response.isCancelled()) require(completions == 0);
}

struct Record {
    void (*decoding)(std::optional<JsonNode> root);
    void (*handling)(const DataResponse& response);
};

template <typename T>
constexpr Record record() {
    return Record{&checkDecoding<T>, &checkHandling<T>};
}

// Every record a screen decodes from a reply, one line each. Each has seeds taken from the
// sandbox's replies in fuzz/core/replies/<name>/ (scripts/fuzz passes every folder there).
constexpr Record records[] = {
    record<FuzzReply>(),
    record<CitiesModel>(),
    record<std::vector<APIError>>(),
    record<AuthenticationModel>(),
    record<ServicesModel>(),
    record<CategoriesModel>(),
    record<CartListModel>(),
    record<InstallmentValuesModel>(),
    record<PackageModel>(),
    record<CarProviderModel>(),
    record<CarProviderListModel>(),
    record<CarFilterModel>(),
    record<CarDetailsModel>(),
    record<WeddingProviderModel>(),
    record<WeddingProviderListModel>(),
    record<WeddingFilterModel>(),
    record<WeddingDetialsModel>(),
    record<WeddingPackagesModel>(),
    record<FinishingCategoriesModel>(),
    record<FinishingProvidersListModel>(),
    record<FinishingDetailsModel>(),
    record<CatMedicalProviderModel>(),
    record<medical::SubCategoryModel>(),
};
constexpr std::size_t recordCount = sizeof records / sizeof records[0];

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

    // The reply handler with one record, chosen by the high bits of the input's first byte (the
    // handler's paths do not depend on the record; its decoding is checked for all below).
    const std::size_t chosen = input.empty() ? 0 : (static_cast<unsigned char>(input[0]) >> 4) % recordCount;
    records[chosen].handling(response);

    // Every record's decoding of the one parsed body.
    std::string error;
    std::optional<JsonDocument> document = JsonDocument::parse(response.body, error);
    for (const Record& each : records) each.decoding(document ? std::optional<JsonNode>(document->root()) : std::nullopt);
    return 0;
}
