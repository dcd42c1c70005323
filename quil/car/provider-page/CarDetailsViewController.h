#pragma once

#include "quil/core/PlatformNames.h"
#include "platform/uikit/UIViewController.h"

#include <string>

namespace quil {

// A car provider's page. Created without arguments, configured with the provider's id by
// CarDetailsConfigurator, then pushed.
class CarDetailsViewController : public UIViewController {
public:
    CarDetailsViewController();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<CarDetailsViewController> fromCoder();

    std::string ownerClassName() const override { return "CarDetailsViewController"; }

    // The provider shown; set by the configurator.
    const std::string& providerId() const { return providerId_; }

private:
    friend class CarDetailsConfigurator;
    std::string providerId_;
};

}  // namespace quil
