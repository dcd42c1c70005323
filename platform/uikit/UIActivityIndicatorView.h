#pragma once

#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIView.h"

#include <optional>
#include <string>

namespace quil_platform {

enum class UIActivityIndicatorViewStyle { whiteLarge, white, gray, medium, large };

// A spinner. With `hidesWhenStopped` (the default) it is hidden whenever it is not animating,
// also right after creation.
class UIActivityIndicatorView : public UIView {
public:
    UIActivityIndicatorView();
    explicit UIActivityIndicatorView(UIActivityIndicatorViewStyle style);
    explicit UIActivityIndicatorView(CGRect frame);

    std::string className() const override { return "UIActivityIndicatorView"; }

    UIActivityIndicatorViewStyle style() const { return style_; }
    void setStyle(UIActivityIndicatorViewStyle style) { style_ = style; }
    std::optional<UIColor> color() const { return color_; }
    void setColor(std::optional<UIColor> color) { color_ = color; }

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);

    // Keys: "style" ("whiteLarge", "white", "gray", "medium", "large"), "color",
    // "hidesWhenStopped", "animating" (true starts it).
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

    static void registerWithLoader();

private:
    void applyStoppedVisibility();

    UIActivityIndicatorViewStyle style_ = UIActivityIndicatorViewStyle::medium;
    std::optional<UIColor> color_;
    bool animating_ = false;
    bool hidesWhenStopped_ = true;
};

}  // namespace quil_platform
