/*
 * Serves the cart items of "my-cart.json" for one cartUID. The constructor keeps each item's
 * cartUID with its serialized JSON; the handler joins the matching items, in file order, into a
 * JSON array wrapped by dataBody.
 */
#include "sandbox/server/CartRoutes.h"

#include "sandbox/server/CaseInsensitive.h"

#include <nlohmann/json.hpp>

namespace sandbox {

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
        // Cart identifiers are UUIDs: either letter case names the same cart.
        if (!equalsIgnoringCase(item.cartUID, *cartUID)) continue;
        // list starts as "[" (size 1), so a comma is added only before the second and later items:
        // two matches give "[a,b]", none give "[]".
        if (list.size() > 1) list += ',';
        list += item.json;
    }
    list += ']';
    return SandboxReply::json(SandboxReply::dataBody(list));
}

}  // namespace sandbox
