#pragma once

#include "quil/core/PlatformNames.h"

#include "platform/uikit/UIViewController.h"

#include <memory>
#include <string>

namespace quil {

// The finishing provider page. Created without arguments and configured for one provider by
// FinishingDetailsConfigurator before it is pushed.
class FinishingDetailsViewController : public UIViewController {
public:
    FinishingDetailsViewController();
    // Creation from an archive is not supported: stops the program.
    [[noreturn]] static std::shared_ptr<FinishingDetailsViewController> fromCoder();

    std::string ownerClassName() const override { return "FinishingDetailsViewController"; }

    // The provider shown; set by the configurator.
    const std::string& providerId() const { return providerId_; }

private:
    friend class FinishingDetailsConfigurator;
    std::string providerId_;
};

}  // namespace quil
