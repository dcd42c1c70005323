#pragma once

#include <string>
#include <vector>

#include "sandbox/server/SandboxData.h"
#include "sandbox/server/SandboxRoutes.h"

namespace sandbox {

// GET "carts/my-cart" with the query parameter "cartUID": the items of "my-cart.json" that belong
// to that cart (an unknown cart is an empty one); 400 without a cartUID.
class CartRoutes : public SandboxRoutes {
public:
    explicit CartRoutes(const SandboxData& data);
    void addTo(RouteTable& table) const override;

private:
    struct Item {
        std::string cartUID;
        std::string json;
    };

    SandboxReply myCart(const SandboxRequest& request) const;

    std::vector<Item> items_;
};

}  // namespace sandbox
