#pragma once

#include <map>
#include <string>

#include "sandbox/server/SandboxData.h"
#include "sandbox/server/SandboxRoutes.h"

namespace sandbox {

// GET "QuilCategories/categories?maincategoryId=N": the sub-categories of main category N from
// "sub-categories.json" (keyed by N); an empty list for a main category without any. A missing or
// non-numeric "maincategoryId" answers 400.
class SubCategoryRoutes : public SandboxRoutes {
public:
    explicit SubCategoryRoutes(const SandboxData& data);
    void addTo(RouteTable& table) const override;

private:
    SandboxReply subCategories(const SandboxRequest& request) const;

    // Reply bodies by main category id.
    std::map<long long, std::string> replies_;
    std::string emptyReply_;
};

}  // namespace sandbox
