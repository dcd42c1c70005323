#pragma once

#include <map>
#include <string>

#include "sandbox/server/SandboxData.h"
#include "sandbox/server/SandboxRoutes.h"

namespace sandbox {

// The wedding provider pages and package details, from "wedding/details.json" and the providers,
// cities and areas of "wedding/wedding.json":
// - GET "Wedding/details" ("id", and "CategoryId" which must be a whole number when given): the
//   page of every provider the wedding lists send; providers listed under "withoutData" answer
//   {"status": true} alone; a missing "id" answers 400, an unknown one 404.
// - GET "Wedding/PackageDetails" ("id"): one package or product; a missing "id" answers 400, an
//   unknown one 404.
class WeddingDetailsRoutes : public SandboxRoutes {
public:
    explicit WeddingDetailsRoutes(const SandboxData& data);
    void addTo(RouteTable& table) const override;

private:
    SandboxReply details(const SandboxRequest& request) const;
    SandboxReply packageDetails(const SandboxRequest& request) const;

    // Reply bodies by provider id and by package id.
    std::map<std::string, std::string> providerReplies_;
    std::map<std::string, std::string> packageReplies_;
};

}  // namespace sandbox
