#pragma once

#include "quil/finishing/provider-page/FinishingDetailsConfiguratorProtocol.h"

#include <memory>
#include <string>

namespace quil {

class FinishingDetailsViewController;

// Joins page, presenter, interactor and router for the provider `id`, before the page is pushed;
// nothing is requested until the page's view loads.
class FinishingDetailsConfigurator : public FinishingDetailsConfiguratorProtocol {
public:
    void configure(const std::shared_ptr<FinishingDetailsViewController>& page, const std::string& id) override;
};

}  // namespace quil
