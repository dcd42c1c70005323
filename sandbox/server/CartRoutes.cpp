#include "sandbox/server/CartRoutes.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace sandbox {

namespace {

// Cart identifiers are UUIDs: either letter case names the same cart.
bool sameIdentifier(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

CartRoutes::CartRoutes(const SandboxData& data) {
    const auto document = nlohmann::ordered_json::parse(data.readFile("my-cart.json"));
    for (const auto& item : document.at("data")) {
        items_.push_back(Item{item.at("cartUID").get<std::string>(), item.dump()});
    }
}

void CartRoutes::addTo(RouteTable& table) const {
    table.get("carts/my-cart", [this](const SandboxRequest& request) { return myCart(request); });
}

SandboxReply CartRoutes::myCart(const SandboxRequest& request) const {
    const auto cartUID = request.queryValue("cartUID");
    if (!cartUID || cartUID->empty()) return SandboxReply::failure(400, "cartUID is required");
    std::string list = "[";
    for (const Item& item : items_) {
        if (!sameIdentifier(item.cartUID, *cartUID)) continue;
        if (list.size() > 1) list += ',';
        list += item.json;
    }
    list += ']';
    return SandboxReply::json(SandboxReply::dataBody(list));
}

}  // namespace sandbox
