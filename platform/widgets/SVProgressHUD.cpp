/*
 * Keeps the HUD's visibility and status text in one function-local static that all the static
 * methods share. Each show sets it visible and replaces or clears the status, and dismiss clears
 * both.
 */
#include "platform/widgets/SVProgressHUD.h"

namespace quil_platform {

namespace {

struct HUDState {
    bool visible = false;
    std::optional<std::string> status;
};

HUDState& hud() {
    static HUDState state;
    return state;
}

}  // namespace

void SVProgressHUD::show() {
    hud().visible = true;
    // Showing without a status removes any status left from an earlier show.
    hud().status.reset();
}

void SVProgressHUD::show(std::string status) {
    hud().visible = true;
    hud().status = std::move(status);
}

void SVProgressHUD::dismiss() {
    hud().visible = false;
    hud().status.reset();
}

bool SVProgressHUD::isVisible() { return hud().visible; }

const std::optional<std::string>& SVProgressHUD::status() { return hud().status; }

}  // namespace quil_platform
