#pragma once

#include "quil/wedding/filter/WeddingFilterConfiguratorProtocol.h"

namespace quil {

// Builds the wedding filter module around its screen, before the screen is pushed.
class WeddingFilterConfigurator : public WeddingFilterConfiguratorProtocol {
public:
    void configure(const std::shared_ptr<WeddingFilterVC>& vc) override;
};

}  // namespace quil
