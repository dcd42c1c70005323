/*
 * Builds every finishing provider's detail page once, at construction, and serves it by id. The
 * constructor reads the details settings and the provider list. It runs each provider through
 * FinishingProviderPage::build with the provider's position in the list. It then removes
 * "categoryId" from the providers named under "withoutRequired" and stores the dumped body in
 * replies_. details only looks up the path's id, so requests share nothing but the read-only
 * replies_ map.
 */
#include "sandbox/server/FinishingDetailsRoutes.h"

#include "sandbox/server/ProviderPageTexts.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

namespace {

using Json = nlohmann::ordered_json;

// Keeps a reference to the settings, so the settings must outlive the page; in the constructor
// both live in the same scope.
class FinishingProviderPage {
public:
    explicit FinishingProviderPage(const Json& settings) : settings_(settings) {}

    // The page of the provider at `index` of the list.
    Json build(const Json& provider, std::size_t index) const {
        const std::string id = provider.at("id").get<std::string>();
        const std::string name = provider.value("name", "");
        const Json& own = ownMembers(id);
        // Without an own "productType" the type cycles with the list position: index 0 gives 0
        // (packages), 1 gives 1 (products), 2 gives 2 (no "packageDtos" at all), and 3 gives 0
        // again.
        const int productType = own.value("productType", static_cast<int>(index % 3));
        Json page = Json::object();
        page["id"] = id;
        if (provider.contains("name")) page["name"] = name;
        if (provider.contains("logoUrl")) page["logoUrl"] = provider["logoUrl"];
        if (provider.contains("imageUrl")) page["imageUrl"] = provider["imageUrl"];
        // A provider without "name" still fills its about text and branch names with an empty
        // name, although the page carries no "name".
        page["about"] = ProviderPageTexts::filled(settings_.at("about").get<std::string>(), id, name);
        page["rating"] = provider.value("rating", 0.0);
        page["reviews"] = 0;
        page["locations"] = Json::array();
        page["images"] = settings_.at("images");
        page["contacts"] = contacts(id, name);
        page["branches"] = branches(id, name, index);
        if (provider.contains("pricePerMeter")) page["pricePerMeter"] = provider["pricePerMeter"];
        page["productType"] = productType;
        page["isFavourite"] = provider.value("isFavourite", false);
        page["pricingType"] = provider.value("pricingType", "m²");
        if (productType == 0) page["packageDtos"] = settings_.at("packages");
        if (productType == 1) page["packageDtos"] = settings_.at("products");
        page["categoryId"] = provider.at("categoryId");
        page["subCategoryId"] = 0;
        // The locations are the area names of the built branches, so each page lists three.
        for (const auto& branch : page["branches"]) page["locations"].push_back(branch.at("areaName"));
        // Applied last, so an own member replaces whatever was built above; the locations have
        // already been taken from the built branches and stay as they are.
        for (const auto& [member, value] : own.items()) page[member] = value;
        return page;
    }

private:
    // The members "providers" adds or replaces for `id`; an empty object for most.
    const Json& ownMembers(const std::string& id) const {
        // Static, so a reference can be returned for a provider without own members.
        static const Json none = Json::object();
        const auto& providers = settings_.at("providers");
        const auto found = providers.find(id);
        return found == providers.end() ? none : *found;
    }

    // Three branches in areas that follow the provider's place in the list; the middle one has no
    // map link.
    Json branches(const std::string& id, const std::string& name, std::size_t index) const {
        const auto& areas = settings_.at("areas");
        Json list = Json::array();
        for (std::size_t branch = 0; branch < 3; ++branch) {
            // The areas wrap around the list: with five areas, the provider at index 4 gets areas
            // 4, 0 and 1.
            const std::string area = areas.at((index + branch) % areas.size()).get<std::string>();
            // Branch ids are the provider id with "-b1", "-b2" and "-b3" appended.
            Json entry = {{"id", id + "-b" + std::to_string(branch + 1)}, {"name", name + " " + area}, {"areaName", area}};
            if (branch != 1)
                entry["url"] = settings_.at("mapLink").get<std::string>() + ProviderPageTexts::replaced(area, " ", "+");
            list.push_back(entry);
        }
        return list;
    }

    Json contacts(const std::string& id, const std::string& name) const {
        return ProviderPageTexts::contacts(settings_, id, name);
    }

    const Json& settings_;
};

}  // namespace

FinishingDetailsRoutes::FinishingDetailsRoutes(const SandboxData& data) {
    const auto settings = Json::parse(data.readFile("finishing/details.json"));
    const FinishingProviderPage page(settings);
    const auto& withoutRequired = settings.at("withoutRequired");
    const auto providers = Json::parse(data.readFile("finishing/finishing.json")).at("providers");
    for (std::size_t index = 0; index < providers.size(); ++index) {
        Json built = page.build(providers[index], index);
        const auto id = built.at("id").get<std::string>();
        // Only string entries of "withoutRequired" can match; other entries are ignored.
        const bool dropsRequired = std::any_of(withoutRequired.begin(), withoutRequired.end(), [&id](const Json& listed) {
            return listed.is_string() && listed.get_ref<const std::string&>() == id;
        });
        // Erased after build, so a "categoryId" set by the provider's own members is removed too.
        if (dropsRequired) built.erase("categoryId");
        // If two providers share an id, the later one's page replaces the earlier one.
        replies_[id] = SandboxReply::dataBody(built.dump());
    }
}

void FinishingDetailsRoutes::addTo(RouteTable& table) const {
    table.get("Finishing/details/{id}", [this](const SandboxRequest& request) { return details(request); });
}

SandboxReply FinishingDetailsRoutes::details(const SandboxRequest& request) const {
    const auto found = replies_.find(request.pathParameter("id").value_or(""));
    if (found == replies_.end()) return SandboxReply::failure(404, "No finishing provider with this id");
    return SandboxReply::json(found->second);
}

}  // namespace sandbox
