#pragma once

#include "quil/wedding/provider-page/WeddingDetialsConfiguratorProtocol.h"

namespace quil {

// Joins page, presenter, interactor (with a client of its own) and router for one provider, before
// the page is pushed. Nothing is sent until the page's view loads; the configurator keeps nothing.
class WeddingDetialsConfigurator : public WeddingDetialsConfiguratorProtocol {
public:
    void configure(const std::shared_ptr<WeddingDetialsViewController>& vc, std::optional<std::string> id,
                   std::optional<std::int64_t> categoryID) override;
};

}  // namespace quil
