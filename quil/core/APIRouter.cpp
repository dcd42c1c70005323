/*
 * Turns each endpoint case into its URL request. Factories pick the case and store an id or a
 * parameter dictionary; pathPrefix and pathSegment build the path, and method and header choose
 * the verb and headers. parameters derives the query for the two medical cases. asURLRequest joins
 * these onto the parsed base URL read at call time, so a base URL set later also affects routers
 * made earlier.
 */
#include "quil/core/APIRouter.h"

#include "quil/core/APIConstants.h"

#include "BuildSettings.h"
#include "platform/net/ParameterEncoding.h"
#include "platform/net/URL.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace quil {

// Keeps the whole dictionary, but only "id", "page" and "pageSize" are ever read from it, by
// pathSegment and parameters.
APIRouter APIRouter::getSubCategoriesList(Parameters params) {
    return APIRouter(Case::getSubCategoriesList, {}, std::move(params));
}
// Reads "categoryId", "page" and "pageSize" from the dictionary; this case adds no path segment.
APIRouter APIRouter::SearchMedicalProviderListAutoComplete(Parameters params) {
    return APIRouter(Case::SearchMedicalProviderListAutoComplete, {}, std::move(params));
}
// The id is stored raw and is encoded only when the path is built, so the three detail cases share
// one encoding step.
APIRouter APIRouter::getCarDetails(std::string id) { return APIRouter(Case::getCarDetails, std::move(id)); }
APIRouter APIRouter::getFinishingDetails(std::string id) { return APIRouter(Case::getFinishingDetails, std::move(id)); }
APIRouter APIRouter::getFinishingPackageDetails(std::string id) {
    return APIRouter(Case::getFinishingPackageDetails, std::move(id));
}
// The remaining cases carry neither id nor dictionary: their path is fixed, and any query comes
// from the caller.
APIRouter APIRouter::getServices() { return APIRouter(Case::getServices); }
APIRouter APIRouter::GuestRegister() { return APIRouter(Case::GuestRegister); }
APIRouter APIRouter::categories() { return APIRouter(Case::categories); }
APIRouter APIRouter::getMyCart() { return APIRouter(Case::getMyCart); }
APIRouter APIRouter::SDKAuth() { return APIRouter(Case::SDKAuth); }
APIRouter APIRouter::getCarServiceCategories() { return APIRouter(Case::getCarServiceCategories); }
APIRouter APIRouter::getCarServiceProvidersByCategoryId() { return APIRouter(Case::getCarServiceProvidersByCategoryId); }
APIRouter APIRouter::getFinishingCategories() { return APIRouter(Case::getFinishingCategories); }
APIRouter APIRouter::getFinishingServiceProvidersByCategoryId() {
    return APIRouter(Case::getFinishingServiceProvidersByCategoryId);
}
APIRouter APIRouter::carServices() { return APIRouter(Case::carServices); }
APIRouter APIRouter::preCarServices() { return APIRouter(Case::preCarServices); }
APIRouter APIRouter::installment() { return APIRouter(Case::installment); }
APIRouter APIRouter::getWeddingServiceCategories() { return APIRouter(Case::getWeddingServiceCategories); }
APIRouter APIRouter::getWeddingProvidersByCategoryId() { return APIRouter(Case::getWeddingProvidersByCategoryId); }
APIRouter APIRouter::WeddingPreFilter() { return APIRouter(Case::WeddingPreFilter); }
APIRouter APIRouter::getWeddingDetails() { return APIRouter(Case::getWeddingDetails); }
APIRouter APIRouter::getWeddingPackageDetails() { return APIRouter(Case::getWeddingPackageDetails); }

// The operations prefix and the three detail prefixes end in a slash, so the encoded segment joins
// them directly: "CarServices/details/" plus "42" gives "CarServices/details/42".
std::string APIRouter::pathPrefix() const {
    switch (case_) {
        case Case::getSubCategoriesList: return "Categories/getSubCategoryOperations/";
        case Case::SearchMedicalProviderListAutoComplete: return "/Categories/getProvidersv2";
        case Case::getCarDetails: return "CarServices/details/";
        case Case::getFinishingDetails: return "Finishing/details/";
        case Case::getFinishingPackageDetails: return "Finishing/PackageDetails/";
        case Case::getServices: return "/QuilCategories/main-categories";
        case Case::GuestRegister: return "patientsv2/Guest-register";
        case Case::categories: return "/QuilCategories/categories";
        case Case::getMyCart: return "carts/my-cart";
        case Case::SDKAuth: return "/SDKAuth/auth";
        case Case::getCarServiceCategories: return "CarServices/CarServiceCategories";
        case Case::getCarServiceProvidersByCategoryId: return "CarServices/GetProvidersByCategoryId";
        case Case::getFinishingCategories: return "Finishing/FinishingCategories";
        case Case::getFinishingServiceProvidersByCategoryId: return "Finishing/GetProvidersByCategoryId";
        case Case::carServices: return "CarServices";
        case Case::preCarServices: return "CarServices/PreCarServices";
        case Case::installment: return "Installments";
        case Case::getWeddingServiceCategories: return "Wedding/WeddingCategoriesWithFeatured";
        case Case::getWeddingProvidersByCategoryId: return "Wedding/GetProvidersByCategoryId";
        case Case::WeddingPreFilter: return "Wedding/preFilter";
        case Case::getWeddingDetails: return "Wedding/details";
        case Case::getWeddingPackageDetails: return "Wedding/PackageDetails";
    }
    return "";
}

std::string APIRouter::pathSegment() const {
    switch (case_) {
        // A missing "id" falls back to the value 0 through paramOrZero, so the path still ends in
        // a segment rather than at the slash.
        case Case::getSubCategoriesList: return URL::percentEncodePathSegment(paramOrZero("id").description());
        case Case::getCarDetails:
        case Case::getFinishingDetails:
        case Case::getFinishingPackageDetails: return URL::percentEncodePathSegment(id_);
        default: return "";
    }
}

// No separator is added between the two parts, so any slash has to come from the prefix.
std::string APIRouter::path() const { return pathPrefix() + pathSegment(); }

// Only guest registration and SDK authentication use POST; every other case uses GET, which is why
// executeQuery ignores its method argument.
HTTPMethod APIRouter::method() const {
    return case_ == Case::GuestRegister || case_ == Case::SDKAuth ? HTTPMethod::POST : HTTPMethod::GET;
}

// setValue takes the value first and the field name second. Every request gets the app version.
// The auth call sends a fixed user agent in place of the build's authorization and secret values,
// which every other case carries.
HTTPHeaders APIRouter::header() const {
    HTTPHeaders headers;
    headers.setValue(APIConstants::appVersion(), rawValue(APIConstants::HttpHeaderField::AppVersion));
    if (case_ == Case::SDKAuth) {
        headers.setValue("iOS", rawValue(APIConstants::HttpHeaderField::UserAgent));
    } else {
        headers.setValue(QUIL_SDK_AUTHORIZATION_VALUE, rawValue(APIConstants::HttpHeaderField::authorization));
        headers.setValue(QUIL_SDK_SECRET_VALUE, rawValue(APIConstants::HttpHeaderField::SDKSecret));
    }
    return headers;
}

// Returns the stored value, or 0 for an absent key, so callers never need to check whether the key
// is present.
ParameterValue APIRouter::paramOrZero(const std::string& key) const {
    const auto found = params_.find(key);
    return found == params_.end() ? ParameterValue(0) : found->second;
}

// Asks for each named key, so the query holds exactly those keys, with 0 for any the caller left
// out: for example, {"page": 2} gives page 2 and pageSize 0. Other cases return no value, and
// nothing is encoded for them.
std::optional<Parameters> APIRouter::parameters() const {
    auto valuesOf = [this](std::initializer_list<const char*> keys) {
        Parameters values;
        for (const char* key : keys) values.emplace(key, paramOrZero(key));
        return values;
    };
    switch (case_) {
        case Case::getSubCategoriesList: return valuesOf({"page", "pageSize"});
        case Case::SearchMedicalProviderListAutoComplete: return valuesOf({"categoryId", "page", "pageSize"});
        default: return std::nullopt;
    }
}

// Fails with status 0 and the base URL text in the message when the stored base URL did not parse.
// Otherwise the path is appended, then time-out, method and headers are set before the case's own
// query is encoded.
Result<URLRequest> APIRouter::asURLRequest() const {
    const std::optional<URL>& base = APIConstants::parsedBaseURL();
    if (!base) return Result<URLRequest>::failure(CustomError{"URL is not valid: " + APIConstants::baseURL(), 0});

    // The id segment is percent-encoded already, and appending keeps valid escapes as they are.
    URLRequest request(base->appendingPathComponent(path()));
    request.timeoutInterval = timeoutInterval;
    request.method = method();
    request.setAllHTTPHeaderFields(header());
    if (const std::optional<Parameters> own = parameters()) ParameterEncoding::encodeQueryString(request, *own);
    return Result<URLRequest>::success(std::move(request));
}

}  // namespace quil
