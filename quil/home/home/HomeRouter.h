#pragma once

#include "quil/home/home/HomeRouterProtocol.h"

#include <memory>

namespace quil {

class HomeVC;

// Pushes the screens the home rows open on the home screen's navigation controller.
class HomeRouter : public HomeRouterProtocol {
public:
    explicit HomeRouter(const std::shared_ptr<HomeVC>& homeVC);

    // A new main-categories screen; nothing without a navigation controller.
    void goToService() override;
    // A new cart list; nothing without a navigation controller.
    void goToCarts() override;

private:
    std::weak_ptr<HomeVC> homeVC_;
};

}  // namespace quil
