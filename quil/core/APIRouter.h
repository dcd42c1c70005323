#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/core/Result.h"

#include "platform/net/HTTPHeaders.h"
#include "platform/net/HTTPMethod.h"
#include "platform/net/ParameterValue.h"
#include "platform/net/URLRequest.h"

#include <chrono>
#include <optional>
#include <string>

namespace quil {

// Every endpoint of the SDK server; a case turns into a ready request: URL below
// APIConstants::baseURL(), method, header set, its own query and a 60 s time-out. The two medical
// lists carry a dictionary from which the case takes its query (and the operations list its id);
// every other case's query or form parameters are the caller's, given to APICLient::executeQuery.
class APIRouter {
public:
    // Path "Categories/getSubCategoryOperations/" + params["id"]; query "page", "pageSize". In
    // both medical cases a key missing from `params` is sent as 0, and no other key is sent.
    static APIRouter getSubCategoriesList(Parameters params);
    // Query "categoryId", "page", "pageSize".
    static APIRouter SearchMedicalProviderListAutoComplete(Parameters params);
    static APIRouter getCarDetails(std::string id);
    static APIRouter getFinishingDetails(std::string id);
    static APIRouter getFinishingPackageDetails(std::string id);
    static APIRouter getServices();
    static APIRouter GuestRegister();
    static APIRouter categories();
    static APIRouter getMyCart();
    static APIRouter SDKAuth();
    static APIRouter getCarServiceCategories();
    static APIRouter getCarServiceProvidersByCategoryId();
    static APIRouter getFinishingCategories();
    static APIRouter getFinishingServiceProvidersByCategoryId();
    static APIRouter carServices();
    static APIRouter preCarServices();
    static APIRouter installment();
    static APIRouter getWeddingServiceCategories();
    static APIRouter getWeddingProvidersByCategoryId();
    static APIRouter WeddingPreFilter();
    static APIRouter getWeddingDetails();
    static APIRouter getWeddingPackageDetails();

    // The path below the base URL; an id in it is percent-encoded as one path segment, so no id
    // can change the target ("a/b" gives "a%2Fb").
    std::string path() const;
    // The request, or the failure when the base URL is not a valid URL.
    Result<URLRequest> asURLRequest() const;

    static constexpr std::chrono::milliseconds timeoutInterval{60000};

private:
    enum class Case {
        getSubCategoriesList, SearchMedicalProviderListAutoComplete, getCarDetails, getFinishingDetails,
        getFinishingPackageDetails, getServices, GuestRegister, categories, getMyCart, SDKAuth,
        getCarServiceCategories, getCarServiceProvidersByCategoryId, getFinishingCategories,
        getFinishingServiceProvidersByCategoryId, carServices, preCarServices, installment,
        getWeddingServiceCategories, getWeddingProvidersByCategoryId, WeddingPreFilter, getWeddingDetails,
        getWeddingPackageDetails,
    };

    explicit APIRouter(Case which, std::string id = {}, Parameters params = {})
        : case_(which), id_(std::move(id)), params_(std::move(params)) {}

    // The fixed part of the path and the encoded id segment that follows it (may be empty).
    std::string pathPrefix() const;
    std::string pathSegment() const;
    HTTPMethod method() const;
    HTTPHeaders header() const;
    // The case's own query: each key it names, with the dictionary's value or 0 when missing.
    std::optional<Parameters> parameters() const;
    // The dictionary's value under `key` or 0, as the path or query needs it.
    ParameterValue paramOrZero(const std::string& key) const;

    Case case_;
    std::string id_;
    Parameters params_;
};

}  // namespace quil
