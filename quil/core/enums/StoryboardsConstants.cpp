/*
 * Keeps one map for the process from storyboard name to factory, created on first use.
 * registerStoryboard adds a factory or replaces the one under that name, and removeAllStoryboards
 * empties the map. fromRaw gives a constant only for a name registered at that moment, while each
 * later lookup searches the map again.
 */
#include "quil/core/enums/StoryboardsConstants.h"
#include "quil/core/PlatformNames.h"

#include <map>

namespace quil {

namespace {
std::map<std::string, StoryboardsConstants::Storyboard, std::less<>>& registry() {
    static std::map<std::string, StoryboardsConstants::Storyboard, std::less<>> storyboards;
    return storyboards;
}
}  // namespace

void StoryboardsConstants::registerStoryboard(const std::string& name, Storyboard storyboard) {
    registry()[name] = std::move(storyboard);
}

void StoryboardsConstants::removeAllStoryboards() { registry().clear(); }

std::optional<StoryboardsConstants> StoryboardsConstants::fromRaw(std::string_view rawValue) {
    if (registry().find(rawValue) == registry().end()) return std::nullopt;
    return StoryboardsConstants(std::string(rawValue));
}

StoryboardsConstants::Storyboard StoryboardsConstants::getStoryboardInstance() const {
    auto found = registry().find(rawValue_);
    // A name removed after its constant was made gets a factory that returns an empty pointer for
    // every identifier.
    if (found == registry().end()) return [](const std::string&) { return std::shared_ptr<UIViewController>(); };
    return found->second;
}

std::shared_ptr<UIViewController> StoryboardsConstants::getViewControllerInstance(const std::string& identifier) const {
    return getStoryboardInstance()(identifier);
}

}  // namespace quil
