/*
 * Checks the class-wide HUD. Show with text sets the status, show without text clears it, and
 * dismiss hides the HUD, even when called twice.
 */
#include "platform/widgets/SVProgressHUD.h"

#include <gtest/gtest.h>

using namespace quil_platform;

namespace {

TEST(SVProgressHUD, ShowReplacesTheStatusAndDismissHides) {
    SVProgressHUD::show("Loading");
    EXPECT_TRUE(SVProgressHUD::isVisible());
    EXPECT_EQ(SVProgressHUD::status(), "Loading");
    SVProgressHUD::show();
    EXPECT_EQ(SVProgressHUD::status(), std::nullopt);
    SVProgressHUD::dismiss();
    EXPECT_FALSE(SVProgressHUD::isVisible());
    SVProgressHUD::dismiss();
    EXPECT_FALSE(SVProgressHUD::isVisible());
}

}  // namespace
