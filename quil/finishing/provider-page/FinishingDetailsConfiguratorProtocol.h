#pragma once

#include <memory>
#include <string>

namespace quil {

class FinishingDetailsViewController;

// Builds the finishing provider page's module around a page that has not loaded yet.
class FinishingDetailsConfiguratorProtocol {
public:
    virtual ~FinishingDetailsConfiguratorProtocol() = default;

    virtual void configure(const std::shared_ptr<FinishingDetailsViewController>& page, const std::string& id) = 0;
};

}  // namespace quil
