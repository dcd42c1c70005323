/*
 * Checks that OpenedLinks reports each URL opened through UIApplication as one "open <url>" line,
 * in opening order, and never again on a later takeNewLines.
 */
#include "demo/OpenedLinks.h"

#include "platform/foundation/URLReference.h"
#include "platform/uikit/UIApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quil_platform;

namespace demo {
namespace {

TEST(OpenedLinks, EachOpenedLinkIsPrintedOnce) {
    auto& application = UIApplication::shared();
    // The shared application's opened URLs are cleared first and last, so URLs opened by other
    // tests neither show up here nor carry over.
    application.clearOpenedURLs();
    OpenedLinks links;
    EXPECT_TRUE(links.takeNewLines().empty());
    application.open(*URLReference::parse("tel://0100"));
    application.open(*URLReference::parse("mailto:a@b.example"));
    EXPECT_EQ(links.takeNewLines(), (std::vector<std::string>{"open tel://0100", "open mailto:a@b.example"}));
    EXPECT_TRUE(links.takeNewLines().empty());
    application.clearOpenedURLs();
}

}  // namespace
}  // namespace demo
