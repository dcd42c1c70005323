#pragma once

#include "tests/support/NavigationScreenFixture.h"

#include "sandbox/server/SandboxServer.h"
#include "platform/uikit/UIButton.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quil {

// The wedding screens' English strings and the "wedAvatar" image in the host's main bundle, a
// window with a navigation controller, and a sandbox as the SDK.
class WeddingScreenFixture : public NavigationScreenFixture {
protected:
    void SetUp() override {
        setUpScreens("quil-wedding-",
                     "\"Wedding.Service.title\" = \"Wedding services\";\n\"view.all\" = \"View all\";\n"
                     "\"total.count.result\" = \"more results\";\n\"total.count.no.result\" = \"No more results\";\n"
                     "\"filter.btn\" = \"Apply\";\n\"custom.wedding.name.ph\" = \"Provider name\";\n"
                     "\"filter.op.city.title\" = \"City\";\n\"filter.wedding.subcat\" = \"Category\";\n");
        std::filesystem::copy_file(std::filesystem::path(sandbox::SandboxServer::defaultDataDirectory()) / "assets/uploads/wedding/dress.png",
                                   bundleDirectory() / "wedAvatar.png");
    }

    // The first button below `view` (depth first) whose title is `title`.
    static std::shared_ptr<UIButton> buttonTitled(const std::shared_ptr<UIView>& view, const std::string& title) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(view); button && button->currentTitle() == title)
            return button;
        for (const auto& subview : view->subviews())
            if (auto found = buttonTitled(subview, title)) return found;
        return nullptr;
    }
};

}  // namespace quil
