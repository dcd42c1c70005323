#pragma once

#include <map>
#include <string>

#include "sandbox/server/SandboxData.h"
#include "sandbox/server/SandboxRoutes.h"

namespace sandbox {

// GET "CarServices/details/{id}": the page of every car provider the car lists send, built from
// "car/providers.json" (name, logo, rating, services, locations, brands), the brand and area
// names of "car/pre-car-services.json" and "car/details.json" (about text, brand groups, the six
// contacts, links, and members of single providers). Every other location's branch has a map
// link. Providers listed under "withoutData" answer {"status": true} alone; an unknown id answers
// 404.
class CarDetailsRoutes : public SandboxRoutes {
public:
    explicit CarDetailsRoutes(const SandboxData& data);
    void addTo(RouteTable& table) const override;

private:
    SandboxReply details(const SandboxRequest& request) const;

    // Reply bodies by provider id.
    std::map<std::string, std::string> replies_;
};

}  // namespace sandbox
