#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quil {

class WeddingDetialsViewController;

// Builds the wedding provider page's module around a page that has not loaded yet.
class WeddingDetialsConfiguratorProtocol {
public:
    virtual ~WeddingDetialsConfiguratorProtocol() = default;

    virtual void configure(const std::shared_ptr<WeddingDetialsViewController>& vc, std::optional<std::string> id,
                           std::optional<std::int64_t> categoryID) = 0;
};

}  // namespace quil
