#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "quil/core/PlatformNames.h"

namespace quil {

// Storyboard names of the host application. The names belong to the host: it registers each one
// with the factory that makes that storyboard's view controllers by identifier. The library opens
// none of them.
class StoryboardsConstants {
public:
    // A storyboard stand-in: makes the view controller of an identifier (null for an unknown one).
    using Storyboard = std::function<std::shared_ptr<UIViewController>(const std::string& identifier)>;

    static void registerStoryboard(const std::string& name, Storyboard storyboard);
    static void removeAllStoryboards();

    // The case of a registered name, matched exactly (case-sensitive); no value for any other text.
    static std::optional<StoryboardsConstants> fromRaw(std::string_view rawValue);

    const std::string& rawValue() const { return rawValue_; }

    // A new storyboard instance on every call.
    Storyboard getStoryboardInstance() const;
    std::shared_ptr<UIViewController> getViewControllerInstance(const std::string& identifier) const;

    friend bool operator==(const StoryboardsConstants&, const StoryboardsConstants&) = default;

private:
    explicit StoryboardsConstants(std::string rawValue) : rawValue_(std::move(rawValue)) {}

    std::string rawValue_;
};

}  // namespace quil

template <>
struct std::hash<quil::StoryboardsConstants> {
    std::size_t operator()(const quil::StoryboardsConstants& value) const noexcept {
        return std::hash<std::string>{}(value.rawValue());
    }
};
