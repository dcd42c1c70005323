#pragma once

#include <optional>
#include <string>

namespace quil_platform {

// The application-wide progress indicator: one at a time, shown over everything until dismissed.
// Showing it again replaces its status text; dismissing it when hidden does nothing.
class SVProgressHUD {
public:
    static void show();
    static void show(std::string status);
    static void dismiss();
    static bool isVisible();
    static const std::optional<std::string>& status();
};

}  // namespace quil_platform
