/*
 * Tests how slideshow image sources turn asset paths into URLs, with the shared asset base set for
 * each test and restored after it. Unlike ImageShowing::imageAddress, slideAddress puts a slash
 * between the base and the path even though the base already ends in one. It also percent-encodes
 * only what is not already valid in a URL.
 */
#include "platform/net/URL.h"
#include "platform/widgets/SDWebImageSource.h"
#include "quil/ui/ImageShowing.h"
#include "quil/ui/SlideshowImageSources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quil {
namespace {

class SlideshowImageSourcesTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ImageShowing::setAssetBaseURL("https://assets.quil.example/")); }
    void TearDown() override { ImageShowing::setAssetBaseURL(saved_); }

private:
    std::string saved_ = ImageShowing::assetBaseURL();
};

TEST_F(SlideshowImageSourcesTest, SlidesAreTheWrittenJoinOfBaseAndPathEncodedOnlyWhenNeeded) {
    struct Case {
        const char* path;
        const char* address;
    };
    // An existing escape such as %20 is kept, while a space, a non-ASCII byte or a lone percent
    // sign is encoded; a leading slash in the path gives three slashes.
    const Case cases[] = {
        {"uploads/a.png", "https://assets.quil.example//uploads/a.png"},
        {"/uploads/a.png", "https://assets.quil.example///uploads/a.png"},
        {"uploads/a%20b.png", "https://assets.quil.example//uploads/a%20b.png"},
        {"uploads/my photo.png", "https://assets.quil.example//uploads/my%20photo.png"},
        {"uploads/caf\xC3\xA9 1.png", "https://assets.quil.example//uploads/caf%C3%A9%201.png"},
        {"uploads/100%.png", "https://assets.quil.example//uploads/100%25.png"},
    };
    for (const auto& c : cases) {
        const auto address = SlideshowImageSources::slideAddress(c.path);
        ASSERT_TRUE(address) << c.path;
        EXPECT_EQ(address->absoluteString(), c.address);
    }
}

TEST_F(SlideshowImageSourcesTest, EverySlideKeepsTheOrderOfItsPath) {
    // One source per path, in the given order; an empty list gives no sources.
    const auto slides = SlideshowImageSources::sources({"b.png", "a b.png", "c.png"});
    std::vector<std::string> addresses;
    for (const auto& slide : slides) addresses.push_back(slide->url().absoluteString());
    EXPECT_EQ(addresses, (std::vector<std::string>{"https://assets.quil.example//b.png",
                                                   "https://assets.quil.example//a%20b.png",
                                                   "https://assets.quil.example//c.png"}));
    EXPECT_TRUE(SlideshowImageSources::sources({}).empty());
}

}  // namespace
}  // namespace quil
