#pragma once

#include <map>
#include <string>

#include "sandbox/server/SandboxData.h"
#include "sandbox/server/SandboxRoutes.h"

namespace sandbox {

// GET "Finishing/details/{id}": the page of every finishing provider the finishing lists send,
// built from "finishing/finishing.json" (name, logo, rating, price, pricing type, category) and
// "finishing/details.json" (product types in turn: packages, products, cost only; the packages and
// products; three branches, the first and last with a map link; the six contacts; the slideshow
// images; the about text; and members of single providers). Providers under "withoutRequired"
// answer a page without its "categoryId", which a strict client refuses; an unknown id answers
// 404.
class FinishingDetailsRoutes : public SandboxRoutes {
public:
    explicit FinishingDetailsRoutes(const SandboxData& data);
    void addTo(RouteTable& table) const override;

private:
    SandboxReply details(const SandboxRequest& request) const;

    // Reply bodies by provider id.
    std::map<std::string, std::string> replies_;
};

}  // namespace sandbox
