#pragma once

#include <string>

#include "sandbox/server/SandboxData.h"
#include "sandbox/server/SandboxRoutes.h"

namespace sandbox {

// GET "QuilCategories/main-categories": the ten main categories of "main-categories.json".
class CategoryRoutes : public SandboxRoutes {
public:
    explicit CategoryRoutes(const SandboxData& data);
    void addTo(RouteTable& table) const override;

private:
    std::string mainCategories_;
};

}  // namespace sandbox
