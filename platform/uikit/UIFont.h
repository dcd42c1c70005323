#pragma once

#include "platform/uikit/Geometry.h"

#include <memory>
#include <string>

namespace quil_platform {

enum class UIFontWeight { light, regular, medium, semibold, bold };

// A typeface at a point size. Fonts are immutable and shared.
//
// Installed fonts: the system faces (".SFUI-Light", ".SFUI-Regular", ".SFUI-Medium",
// ".SFUI-Semibold", ".SFUI-Bold", "Helvetica", "Helvetica-Bold", "Arial", "Arial-BoldMT",
// "Times New Roman") and every "<name>.ttf" / "<name>.otf" of the host's main bundle, at its top or
// in its "Fonts" folder; a font's name is its file name without the extension.
class UIFont {
public:
    // The installed font `name` at `size`; nullptr when the host does not install it.
    static std::shared_ptr<UIFont> named(const std::string& name, CGFloat size);
    static std::shared_ptr<UIFont> systemFont(CGFloat size, UIFontWeight weight = UIFontWeight::regular);
    static std::shared_ptr<UIFont> boldSystemFont(CGFloat size);
    // The font labels and text fields use when none is set: the system font of size 17.
    static std::shared_ptr<UIFont> defaultFont();
    static bool isInstalled(const std::string& name);

    const std::string& fontName() const { return fontName_; }
    CGFloat pointSize() const { return pointSize_; }
    std::shared_ptr<UIFont> withSize(CGFloat size) const;

    bool operator==(const UIFont& other) const {
        return fontName_ == other.fontName_ && pointSize_ == other.pointSize_;
    }

private:
    UIFont(std::string name, CGFloat size) : fontName_(std::move(name)), pointSize_(size) {}
    static std::shared_ptr<UIFont> make(std::string name, CGFloat size);

    std::string fontName_;
    CGFloat pointSize_;
};

}  // namespace quil_platform
