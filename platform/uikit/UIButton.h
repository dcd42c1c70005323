#pragma once

#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UIControl.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace quil_platform {

class UIFont;
class UIImage;

// A button with a title, a title colour and an image per control state; a state without its own
// value shows the normal state's. `layoutSubviews` dispatches through the object runtime (class
// "UIButton", selector "layoutSubviews", implementation type `LayoutSubviewsMethod`); the original
// implementation is `platformLayoutSubviews`.
class UIButton : public UIControl {
public:
    using LayoutSubviewsMethod = std::function<void(UIButton*)>;
    // A title with its own colour and underline, shown in place of the plain title and colour.
    using AttributedTitle = NSAttributedString;

    UIButton();
    explicit UIButton(CGRect frame);

    std::string className() const override { return "UIButton"; }

    std::optional<std::string> title(UIControlState state) const;
    void setTitle(std::optional<std::string> title, UIControlState state);
    std::optional<std::string> currentTitle() const { return title(state()); }
    std::optional<AttributedTitle> attributedTitle(UIControlState state) const;
    void setAttributedTitle(std::optional<AttributedTitle> title, UIControlState state);
    std::optional<AttributedTitle> currentAttributedTitle() const { return attributedTitle(state()); }
    // White when neither the state nor the normal state has one.
    UIColor titleColor(UIControlState state) const;
    void setTitleColor(std::optional<UIColor> color, UIControlState state);
    UIColor currentTitleColor() const { return titleColor(state()); }
    std::shared_ptr<UIImage> image(UIControlState state) const;
    void setImage(std::shared_ptr<UIImage> image, UIControlState state);
    std::shared_ptr<UIImage> currentImage() const { return image(state()); }
    // The title's font, never null: nullptr restores the default (system, 15).
    const std::shared_ptr<UIFont>& titleFont() const { return titleFont_; }
    void setTitleFont(std::shared_ptr<UIFont> font);

    // A person taps the button: touchUpInside, then primaryActionTriggered.
    virtual void simulateTap();

    void layoutSubviews() override;
    // The platform's own layout of a button: nothing to place headlessly.
    void platformLayoutSubviews() {}

    // Keys: "title", "titleColor", "image" (a named image) for the normal state, the same with the
    // prefix "highlighted", "selected" or "disabled" ("selectedImage") for that state, "font";
    // UIControl's keys; others through the runtime (see UIKitRuntime).
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

private:
    template <class T>
    static std::optional<T> valueFor(const std::map<UIControlState, T>& values, UIControlState state);
    bool setStateValue(const std::string& key, const LayoutValue& value);

    std::map<UIControlState, std::string> titles_;
    std::map<UIControlState, AttributedTitle> attributedTitles_;
    std::map<UIControlState, UIColor> titleColors_;
    std::map<UIControlState, std::shared_ptr<UIImage>> images_;
    std::shared_ptr<UIFont> titleFont_;
};

}  // namespace quil_platform
