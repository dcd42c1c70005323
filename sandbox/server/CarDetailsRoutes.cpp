/*
 * Precomputes every car provider's detail reply at construction and serves it by id. Names turns
 * the brand and area ids of the pre-car-services file into names; CarProviderPage combines one
 * provider's sample entry with the settings file to build its page; the constructor stores either
 * that page wrapped by dataBody or a bare status body. Any missing member or unknown id in the
 * data throws from the constructor, so bad data fails at start-up rather than per request.
 */
#include "sandbox/server/CarDetailsRoutes.h"

#include "sandbox/server/ProviderPageTexts.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

namespace {

using Json = nlohmann::ordered_json;

// The names of the brands and areas the provider list refers to by id.
struct Names {
    std::map<std::int64_t, std::string> brands;
    std::map<std::int64_t, std::string> areas;

    // Each city's "areas" is optional; brands, cities and every id and name are required.
    explicit Names(const Json& preCarServices) {
        for (const auto& brand : preCarServices.at("data").at("brands"))
            brands[brand.at("id").get<std::int64_t>()] = brand.at("name").get<std::string>();
        for (const auto& city : preCarServices.at("data").at("cities"))
            for (const auto& area : city.value("areas", Json::array()))
                areas[area.at("id").get<std::int64_t>()] = area.at("name").get<std::string>();
    }
};

class CarProviderPage {
public:
    CarProviderPage(const Json& settings, const Names& names) : settings_(settings), names_(names) {}

    // ordered_json keeps insertion order, so members appear in the order they are set here; "name"
    // and "logoUrl" are copied only when present, "rating" defaults to 0 and "isFavourite" comes
    // from "isLiked".
    Json build(const Json& provider) const {
        const std::string id = provider.at("id").get<std::string>();
        const std::string name = provider.value("name", "");
        Json page = Json::object();
        page["id"] = id;
        if (provider.contains("name")) page["name"] = name;
        if (provider.contains("logoUrl")) page["logoUrl"] = provider["logoUrl"];
        page["rating"] = provider.value("rating", 0);
        page["isFavourite"] = provider.value("isLiked", false);
        page["services"] = provider.value("services", Json::array());
        page["categoryId"] = provider.at("categoryId");
        page["about"] = ProviderPageTexts::filled(settings_.at("about").get<std::string>(), id, name);
        page["branches"] = branches(provider, name);
        page["brandTypes"] = brandTypes(provider.at("brandIds"));
        page["contacts"] = contacts(id, name);
        // Members of the provider's own entry in settings "providers" are applied last and
        // overwrite any generated member of the same name.
        if (const auto own = settings_.at("providers").find(id); own != settings_.at("providers").end())
            for (const auto& [member, value] : own->items()) page[member] = value;
        return page;
    }

private:
    // One branch per location, cycling through the provider's areas.
    Json branches(const Json& provider, const std::string& name) const {
        const auto areaIds = provider.at("areaIds").get<std::vector<std::int64_t>>();
        // Example: areaIds {3, 7} and locationCount 3 give branches "-b1", "-b2", "-b3" in areas
        // 3, 7, 3; empty areaIds give no branches whatever the count.
        const int count = provider.value("locationCount", static_cast<int>(areaIds.size()));
        Json list = Json::array();
        for (int index = 0; index < count && !areaIds.empty(); ++index) {
            // at() throws for an area id missing from Names, which aborts construction.
            const std::string area = names_.areas.at(areaIds[static_cast<std::size_t>(index) % areaIds.size()]);
            Json branch = {{"id", provider.at("id").get<std::string>() + "-b" + std::to_string(index + 1)},
                           {"name", name + " " + area},
                           {"areaName", area}};
            // Only even indexes (the first, third, ...) get a map link, built from "mapLink" and
            // the area name passed through ProviderPageTexts::replaced.
            if (index % 2 == 0)
                branch["url"] = settings_.at("mapLink").get<std::string>() + ProviderPageTexts::replaced(area, " ", "+");
            list.push_back(branch);
        }
        return list;
    }

    // The groups that hold one of the provider's brands, each with those brands' names.
    Json brandTypes(const Json& brandIds) const {
        Json groups = Json::array();
        for (const auto& group : settings_.at("brandGroups")) {
            Json brands = Json::array();
            for (const auto& brandId : group.at("brandIds"))
                if (std::find(brandIds.begin(), brandIds.end(), brandId) != brandIds.end())
                    brands.push_back(names_.brands.at(brandId.get<std::int64_t>()));
            if (!brands.empty()) groups.push_back({{"brands", brands}, {"id", group.at("id")}, {"name", group.at("name")}});
        }
        return groups;
    }

    Json contacts(const std::string& id, const std::string& name) const {
        return ProviderPageTexts::contacts(settings_, id, name);
    }

    // Held by reference: a page must not outlive the settings and names it was built with, which
    // the constructor guarantees by using it only locally.
    const Json& settings_;
    const Names& names_;
};

}  // namespace

CarDetailsRoutes::CarDetailsRoutes(const SandboxData& data) {
    const auto settings = Json::parse(data.readFile("car/details.json"));
    const Names names(Json::parse(data.readFile("car/pre-car-services.json")));
    const CarProviderPage page(settings, names);
    const auto& withoutData = settings.at("withoutData");
    const auto providers = Json::parse(data.readFile("car/providers.json"));
    for (const auto& provider : providers.at("providers")) {
        const auto id = provider.at("id").get<std::string>();
        // withoutData is a JSON array of ids, compared with the provider id as a JSON string.
        const bool bare = std::find(withoutData.begin(), withoutData.end(), id) != withoutData.end();
        replies_[id] = bare ? std::string(R"({"status":true})") : SandboxReply::dataBody(page.build(provider).dump());
    }
}

void CarDetailsRoutes::addTo(RouteTable& table) const {
    table.get("CarServices/details/{id}", [this](const SandboxRequest& request) { return details(request); });
}

SandboxReply CarDetailsRoutes::details(const SandboxRequest& request) const {
    // A missing "id" parameter looks up the empty string.
    const auto found = replies_.find(request.pathParameter("id").value_or(""));
    if (found == replies_.end()) return SandboxReply::failure(404, "No car provider with this id");
    return SandboxReply::json(found->second);
}

}  // namespace sandbox
