#pragma once

#include <memory>
#include <string>

namespace quil {

class FinishingDetailsViewController;

// Configures a finishing provider page for one provider before it is pushed; nothing is requested
// until the page's view loads.
class FinishingDetailsConfigurator {
public:
    void configure(const std::shared_ptr<FinishingDetailsViewController>& page, const std::string& id);
};

}  // namespace quil
