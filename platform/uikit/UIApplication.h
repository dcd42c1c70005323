#pragma once

#include <functional>
#include <string>

namespace quil_platform {

enum class UIUserInterfaceLayoutDirection { leftToRight, rightToLeft };

// The running application. Its layout direction is answered through the object runtime, selector
// "userInterfaceLayoutDirection" of class "UIApplication" (implementation type
// `LayoutDirectionMethod`, receiver first), so exchanging that method changes the direction every
// caller sees. The original implementation answers the system's direction.
class UIApplication {
public:
    using LayoutDirectionMethod = std::function<UIUserInterfaceLayoutDirection(UIApplication*)>;
    static constexpr const char* runtimeClassName = "UIApplication";
    static constexpr const char* layoutDirectionSelector = "userInterfaceLayoutDirection";

    static UIApplication& shared();

    UIUserInterfaceLayoutDirection userInterfaceLayoutDirection();
    bool isRightToLeft() { return userInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft; }

    // The direction of the system's own language: left to right unless set (for tests).
    UIUserInterfaceLayoutDirection systemLayoutDirection() const { return systemDirection_; }
    void setSystemLayoutDirection(UIUserInterfaceLayoutDirection direction) { systemDirection_ = direction; }

    UIApplication(const UIApplication&) = delete;
    UIApplication& operator=(const UIApplication&) = delete;

private:
    UIApplication() = default;

    UIUserInterfaceLayoutDirection systemDirection_ = UIUserInterfaceLayoutDirection::leftToRight;
};

}  // namespace quil_platform
