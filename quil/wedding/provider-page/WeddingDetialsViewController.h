#pragma once

#include "quil/core/PlatformNames.h"

#include "platform/uikit/UIViewController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quil {

// The wedding provider page. Created without arguments and configured for one provider by
// WeddingDetialsConfigurator before it is pushed.
class WeddingDetialsViewController : public UIViewController {
public:
    WeddingDetialsViewController();
    // Creation from an archive is not supported: stops the program.
    [[noreturn]] static std::shared_ptr<WeddingDetialsViewController> fromCoder();

    std::string ownerClassName() const override { return "WeddingDetialsViewController"; }

    // The provider shown and the provider's own category; set by the configurator.
    const std::optional<std::string>& providerId() const { return providerId_; }
    std::optional<std::int64_t> categoryID() const { return categoryID_; }

private:
    friend class WeddingDetialsConfigurator;
    std::optional<std::string> providerId_;
    std::optional<std::int64_t> categoryID_;
};

}  // namespace quil
