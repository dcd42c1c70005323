#pragma once

#include <string>
#include <vector>

#include "sandbox/server/SandboxData.h"
#include "sandbox/server/SandboxRoutes.h"

namespace sandbox {

// The medical vertical, from "medical/medical.json" (the providers and the operations of one
// category):
// - GET "Categories/getProvidersv2" ("categoryId", "page", "pageSize"): the doctors and hospitals of
//   that category, paged; only category 7 has any.
// - GET "Categories/getSubCategoryOperations/{id}" ("page", "pageSize"): the operations of that
//   category, paged; only category 7 has any.
// Pages start at 1 and hold "pageSize" entries (10 by default); a page past the end is empty. A
// number that is not a whole number, a page below 1 or a page size outside 1 to 100 answers 400.
class MedicalRoutes : public SandboxRoutes {
public:
    explicit MedicalRoutes(const SandboxData& data);
    void addTo(RouteTable& table) const override;

private:
    SandboxReply providers(const SandboxRequest& request) const;
    SandboxReply operations(const SandboxRequest& request) const;

    long long categoryId_ = 0;
    // The entries as the lists send them (JSON texts), in order.
    std::vector<std::string> providers_;
    std::vector<std::string> operations_;
};

}  // namespace sandbox
