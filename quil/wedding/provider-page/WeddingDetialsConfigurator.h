#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quil {

class WeddingDetialsViewController;

// Configures a wedding provider page for one provider before it is pushed; nothing is requested
// until the page's view loads.
class WeddingDetialsConfigurator {
public:
    void configure(const std::shared_ptr<WeddingDetialsViewController>& vc, std::optional<std::string> id,
                   std::optional<std::int64_t> categoryID);
};

}  // namespace quil
