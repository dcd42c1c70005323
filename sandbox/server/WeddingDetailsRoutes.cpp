/*
 * Builds the wedding provider detail pages and package records at startup from
 * "wedding/details.json" and "wedding/wedding.json", storing each as a finished reply body keyed
 * by id. WeddingProviderPage merges a provider's list entry with shared settings: the category's
 * type and packages, branches generated from its cities' areas, contacts and images, then the
 * provider's own overrides. Providers named in "withoutData" get a bare {"status":true}. The two
 * GET handlers only validate "id" and look up the body, answering 404 for an unknown id.
 */
#include "sandbox/server/WeddingDetailsRoutes.h"

#include "sandbox/server/ProviderPageTexts.h"
#include "sandbox/server/QueryNumbers.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

namespace {

using Json = nlohmann::ordered_json;

// The area names of each city by city id; a city without areas lends its own name.
std::map<long long, std::vector<std::string>> placesByCity(const Json& cities) {
    std::map<long long, std::vector<std::string>> places;
    for (const auto& city : cities) {
        // A repeated city id appends to the same list, and its city name is used only while that
        // list is still empty.
        auto& names = places[city.at("id").get<long long>()];
        for (const auto& area : city.value("areas", Json::array())) names.push_back(area.at("name").get<std::string>());
        if (names.empty()) names.push_back(city.at("name").get<std::string>());
    }
    return places;
}

class WeddingProviderPage {
public:
    WeddingProviderPage(const Json& settings, const Json& cities) : settings_(settings), places_(placesByCity(cities)) {}

    Json build(const Json& provider) const {
        const std::string id = provider.at("id").get<std::string>();
        const std::string name = provider.value("name", "");
        Json page = Json::object();
        page["id"] = id;
        page["name"] = name;
        if (provider.contains("logoUrl")) page["logoUrl"] = provider["logoUrl"];
        page["about"] = ProviderPageTexts::filled(settings_.at("about").get<std::string>(), id, name);
        page["rating"] = provider.value("rating", 0);
        const Json* category = categoryOf(provider);
        if (category && category->contains("type")) page["type"] = category->at("type");
        page["branches"] = branches(provider, name);
        page["contacts"] = contacts(id, name);
        // A provider without a category gets an empty package list; a category without "packages"
        // throws from at().
        page["packages"] = packages(category ? category->at("packages") : Json::array());
        page["images"] = settings_.at("images");
        page["isFavourite"] = provider.value("isFavourite", false);
        // The provider's own entry in settings "providers" is applied last and overrides any
        // member built above; a "packages" member there lists ids that expand like the category's.
        if (const auto own = settings_.at("providers").find(id); own != settings_.at("providers").end())
            for (const auto& [member, value] : own->items())
                page[member] = member == "packages" ? packages(value) : value;
        return page;
    }

private:
    const Json* categoryOf(const Json& provider) const {
        if (!provider.contains("categoryId")) return nullptr;
        const auto& categories = settings_.at("categories");
        // Categories are keyed by the id as text, so categoryId 3 looks up "3"; an unknown id
        // gives no category, and therefore no type and no packages.
        const auto found = categories.find(std::to_string(provider.at("categoryId").get<long long>()));
        return found == categories.end() ? nullptr : &*found;
    }

    // One branch per location, cycling through the places of the provider's cities, so a provider
    // with more locations than places has branches of one name.
    Json branches(const Json& provider, const std::string& name) const {
        std::vector<std::string> places;
        for (const auto& cityId : provider.value("cityIds", Json::array())) {
            const auto found = places_.find(cityId.get<long long>());
            if (found != places_.end()) places.insert(places.end(), found->second.begin(), found->second.end());
        }
        Json list = Json::array();
        // A locationCount of 0 or none gives no branches, and so do cities without known places.
        const int count = provider.value("locationCount", 0);
        for (int index = 0; index < count && !places.empty(); ++index) {
            // With places A and B and a count of 3, the branches are A, B, A with ids "<id>-b1" to
            // "<id>-b3".
            const std::string& place = places[static_cast<std::size_t>(index) % places.size()];
            Json branch = {{"id", provider.at("id").get<std::string>() + "-b" + std::to_string(index + 1)},
                           {"name", name + " " + place},
                           {"areaName", place}};
            // Only even indexes, meaning the first, third and so on, get a map link, with spaces
            // in the place name replaced by "+".
            if (index % 2 == 0)
                branch["url"] = settings_.at("mapLink").get<std::string>() + ProviderPageTexts::replaced(place, " ", "+");
            list.push_back(branch);
        }
        return list;
    }

    Json contacts(const std::string& id, const std::string& name) const {
        return ProviderPageTexts::contacts(settings_, id, name);
    }

    // The list entries of the packages named by `ids`.
    Json packages(const Json& ids) const {
        Json list = Json::array();
        for (const auto& packageId : ids) {
            // An id missing from settings "packages" throws, which start() reports as sample data
            // it cannot load.
            const auto& record = settings_.at("packages").at(packageId.get<std::string>());
            Json entry = {{"id", packageId}, {"title", record.at("title")}};
            if (record.contains("subtitle")) entry["subtitle"] = record.at("subtitle");
            entry["price"] = record.at("price");
            list.push_back(entry);
        }
        return list;
    }

    // A reference, so the settings passed to the constructor must outlive this page, as they do in
    // the WeddingDetailsRoutes constructor.
    const Json& settings_;
    const std::map<long long, std::vector<std::string>> places_;
};

std::optional<SandboxReply> readId(const SandboxRequest& request, std::string& id) {
    const auto value = request.queryValue("id");
    // An empty value, as in "?id=", counts as missing and answers 400.
    if (!value || value->empty()) return SandboxReply::invalidField("id is required");
    id = *value;
    return std::nullopt;
}

}  // namespace

WeddingDetailsRoutes::WeddingDetailsRoutes(const SandboxData& data) {
    const auto settings = Json::parse(data.readFile("wedding/details.json"));
    const auto wedding = Json::parse(data.readFile("wedding/wedding.json"));
    const WeddingProviderPage page(settings, wedding.at("cities"));
    const auto& withoutData = settings.at("withoutData");
    for (const auto& provider : wedding.at("providers")) {
        const auto id = provider.at("id").get<std::string>();
        // Entries in withoutData are compared as JSON values against the string id, so a number
        // there never matches.
        const bool bare = std::find(withoutData.begin(), withoutData.end(), id) != withoutData.end();
        providerReplies_[id] = bare ? std::string(R"({"status":true})") : SandboxReply::dataBody(page.build(provider).dump());
    }
    for (const auto& [id, package] : settings.at("packages").items()) {
        Json record = package;
        // The package's key becomes its "id" and overwrites any "id" member; a new member goes
        // last in the ordered output.
        record["id"] = id;
        packageReplies_[id] = SandboxReply::dataBody(record.dump());
    }
}

void WeddingDetailsRoutes::addTo(RouteTable& table) const {
    table.get("Wedding/details", [this](const SandboxRequest& request) { return details(request); });
    table.get("Wedding/PackageDetails", [this](const SandboxRequest& request) { return packageDetails(request); });
}

SandboxReply WeddingDetailsRoutes::details(const SandboxRequest& request) const {
    std::string id;
    if (auto error = readId(request, id)) return *error;
    std::optional<long long> categoryId;
    // CategoryId is only checked to be a number when given; it does not change the reply.
    if (auto error = readNumber(request, "CategoryId", categoryId)) return *error;
    const auto found = providerReplies_.find(id);
    if (found == providerReplies_.end()) return SandboxReply::failure(404, "No wedding provider with this id");
    return SandboxReply::json(found->second);
}

SandboxReply WeddingDetailsRoutes::packageDetails(const SandboxRequest& request) const {
    std::string id;
    if (auto error = readId(request, id)) return *error;
    const auto found = packageReplies_.find(id);
    if (found == packageReplies_.end()) return SandboxReply::failure(404, "No package with this id");
    return SandboxReply::json(found->second);
}

}  // namespace sandbox
