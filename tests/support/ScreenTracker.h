#pragma once

// Weak references to screens and their views, to check that none outlives its place on the
// navigation stack. Header-only: include it by path.

#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quil {

class ScreenTracker {
public:
    void track(const std::shared_ptr<quil_platform::UIViewController>& screen) {
        screens_.push_back(screen);
        views_.push_back(screen->view());
    }
    // Fails the test at the first screen or view still alive.
    void expectAllReleased() const {
        for (std::size_t index = 0; index < screens_.size(); ++index) {
            ASSERT_TRUE(screens_[index].expired()) << "screen of round " << index;
            ASSERT_TRUE(views_[index].expired()) << "view of round " << index;
        }
    }

private:
    std::vector<std::weak_ptr<quil_platform::UIViewController>> screens_;
    std::vector<std::weak_ptr<quil_platform::UIView>> views_;
};

}  // namespace quil
