/*
 * Declares the step that assembles a wedding filter module around its screen.
 */
#pragma once

#include <memory>

namespace quil {

class WeddingFilterVC;

class WeddingFilterConfiguratorProtocol {
public:
    virtual ~WeddingFilterConfiguratorProtocol() = default;
    virtual void configure(const std::shared_ptr<WeddingFilterVC>& vc) = 0;
};

}  // namespace quil
