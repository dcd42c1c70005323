/*
 * Tests the layout keys that put localised content on views. xibLocKey sets label, button, image,
 * navigation and bar item content, xibLocKeys sets segment titles, and xibPlaceholderLocKey sets
 * text field placeholders. The fixture writes two PNG flags of different widths, turns on the
 * redirection and stores Arabic, so "_ar" text or the wider image proves the Arabic folder was
 * read. Views come from a JSON layout that gives every view the same key value, or are set through
 * setValueForKey. The tests cover null and missing keys, comma-split segment keys, keys not being
 * kept, and which classes accept each key.
 */
#include "quil/core/localization/XIBLocalization.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIBarItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UITextField.h"
#include "quil/core/localization/L102Localizer.h"
#include "tests/quil/core/localization/LocalizationFixture.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

// stb calls this with each chunk of PNG output, and context is the string given to
// stbi_write_png_to_func, which collects the chunks in order.
void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// Encodes a width-by-height RGB image filled with a single byte value into in-memory PNG bytes.
// The row stride is width times 3, one byte per channel.
std::string pngBytes(int width, int height) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 3), 0x40);
    std::string bytes;
    stbi_write_png_to_func(appendBytes, &bytes, width, height, 3, pixels.data(), width * 3);
    return bytes;
}

// One view of each localisable class, loaded from a layout file that names the keys.
class XIBLocalizationTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        // flag_ar is 4 pixels wide and flag_en is 2, so the loaded image's width shows which name
        // the key resolved to.
        directory_.write("main/flag_en.png", pngBytes(2, 1));
        directory_.write("main/flag_ar.png", pngBytes(4, 1));
        // One run turns the redirection on, and storing "ar" makes every key resolve from the
        // Arabic folder.
        L102Localizer::DoTheMagic();
        storeLanguages({"ar"});
    }

    // Loads a layout whose views set `keys` (the same JSON value for every key).
    static std::shared_ptr<UIView> loadWithKeys(const std::string& value) {
        // value is spliced into the JSON unquoted, so callers pass a quoted JSON string or the
        // literal null.
        const std::string text = R"({"class": "Test", "root": {"class": "UIView", "subviews": [
            {"class": "UILabel", "attributes": [["tag", 1], ["text", "old"], ["xibLocKey", )" + value + R"(]]},
            {"class": "UIButton", "attributes": [["tag", 2], ["title", "old"], ["xibLocKey", )" + value + R"(]]},
            {"class": "UIImageView", "attributes": [["tag", 3], ["image", "flag_en"], ["xibLocKey", )" + value + R"(]]},
            {"class": "UISegmentedControl", "attributes": [["tag", 4], ["segments", "a,b"], ["xibLocKeys", )" + value + R"(]]},
            {"class": "UITextField", "attributes": [["tag", 5], ["placeholder", "old"], ["xibPlaceholderLocKey", )" + value + R"(]]}]}})";
        return LayoutLoader::loadFromText(text, "XIBLocalizationTest", nullptr);
    }

    template <class View>
    static std::shared_ptr<View> viewWithTag(const std::shared_ptr<UIView>& root, int tag) {
        // A missing view or one of another class fails the expectation and returns null.
        auto view = std::dynamic_pointer_cast<View>(root->viewWithTag(tag));
        EXPECT_NE(view, nullptr) << "tag " << tag;
        return view;
    }
};

TEST_F(XIBLocalizationTest, LayoutFilesLocaliseEveryViewClassByKey) {
    const auto root = loadWithKeys(R"("flag")");
    EXPECT_EQ(viewWithTag<UILabel>(root, 1)->text(), "flag_ar");
    EXPECT_EQ(viewWithTag<UIButton>(root, 2)->title(UIControlState::normal), "flag_ar");
    const auto image = viewWithTag<UIImageView>(root, 3)->image();
    ASSERT_NE(image, nullptr);
    // A width of 4 is flag_ar, so the image key went through the Arabic strings to the Arabic file
    // name.
    EXPECT_EQ(image->cgImage()->width(), 4);
    EXPECT_THAT(viewWithTag<UISegmentedControl>(root, 4)->titleForSegment(0), testing::Optional(std::string("flag_ar")));
    // Only segment 0 received the single key, and segment 1 keeps its layout title.
    EXPECT_THAT(viewWithTag<UISegmentedControl>(root, 4)->titleForSegment(1), testing::Optional(std::string("b")));
    EXPECT_EQ(viewWithTag<UITextField>(root, 5)->placeholder(), "flag_ar");
}

// A null key empties the text, title, image and placeholder, but the segmented control keeps "a".
TEST_F(XIBLocalizationTest, ANullKeyClearsEverythingButTheSegments) {
    const auto root = loadWithKeys("null");
    EXPECT_EQ(viewWithTag<UILabel>(root, 1)->text(), std::nullopt);
    EXPECT_EQ(viewWithTag<UIButton>(root, 2)->title(UIControlState::normal), std::nullopt);
    EXPECT_EQ(viewWithTag<UIImageView>(root, 3)->image(), nullptr);
    EXPECT_THAT(viewWithTag<UISegmentedControl>(root, 4)->titleForSegment(0), testing::Optional(std::string("a")));
    EXPECT_EQ(viewWithTag<UITextField>(root, 5)->placeholder(), std::nullopt);

    UINavigationItem navigationItem;
    navigationItem.setTitle("old");
    XIBLocalization::setXibLocKey(navigationItem, std::nullopt);
    EXPECT_EQ(navigationItem.title(), std::nullopt);
    UIBarItem barItem;
    barItem.setTitle("old");
    XIBLocalization::setXibLocKey(barItem, std::nullopt);
    EXPECT_EQ(barItem.title(), std::nullopt);
}

TEST_F(XIBLocalizationTest, AMissingKeyShowsTheKeyAndAMissingImageLeavesNone) {
    const auto root = loadWithKeys(R"("no.such.key")");
    EXPECT_EQ(viewWithTag<UILabel>(root, 1)->text(), "no.such.key");
    EXPECT_EQ(viewWithTag<UIImageView>(root, 3)->image(), nullptr);
}

// Keys are split on commas and never trimmed. " tab.two" finds the blank-prefixed entry, an empty
// piece gives an empty title, and keys beyond the segment count are ignored. Fewer keys than
// segments leave the rest of the titles as they were.
TEST_F(XIBLocalizationTest, SegmentKeysSplitOnCommasKeepBlanksAndIgnoreExtraKeys) {
    const struct {
        std::string keys;
        std::vector<std::string> titles;
    } cases[] = {
        {"tab.one,tab.two", {"wahid", "ithnan"}},
        {"tab.one, tab.two", {"wahid", "blank ithnan"}},  // the blank belongs to the key
        {"tab.one,tab.two,tab.three,tab.four", {"wahid", "ithnan"}},
        {"tab.two", {"ithnan", "b"}},
        {"tab.one,,tab.two", {"wahid", ""}},
        {"", {"", "b"}},
    };
    for (const auto& c : cases) {
        // A fresh two-segment control per case, so titles from one case cannot carry into the
        // next.
        UISegmentedControl control(std::vector<std::string>{"a", "b"});
        ASSERT_TRUE(control.setValueForKey("xibLocKeys", c.keys));
        ASSERT_EQ(control.numberOfSegments(), 2) << c.keys;
        EXPECT_EQ(control.titleForSegment(0), c.titles[0]) << c.keys;
        EXPECT_EQ(control.titleForSegment(1), c.titles[1]) << c.keys;
    }
}

TEST_F(XIBLocalizationTest, NavigationAndBarItemsTakeTheLocalisedTitle) {
    UINavigationItem navigationItem;
    XIBLocalization::setXibLocKey(navigationItem, std::string("greeting"));
    EXPECT_EQ(navigationItem.title(), "ahlan");
    UIBarItem barItem;
    XIBLocalization::setXibLocKey(barItem, std::string("greeting"));
    EXPECT_EQ(barItem.title(), "ahlan");
}

// Setting a key applies the localised value at once and stores nothing, so every getter reads
// nullopt afterwards.
TEST_F(XIBLocalizationTest, TheKeysAreNotKept) {
    auto label = std::make_shared<UILabel>();
    ASSERT_TRUE(label->setValueForKey("xibLocKey", "greeting"));
    EXPECT_EQ(label->text(), "ahlan");
    EXPECT_EQ(XIBLocalization::xibLocKey(*label), std::nullopt);
    UISegmentedControl control(std::vector<std::string>{"a"});
    control.setValueForKey("xibLocKeys", "greeting");
    EXPECT_EQ(XIBLocalization::xibLocKeys(control), std::nullopt);
    UITextField field;
    field.setValueForKey("xibPlaceholderLocKey", "greeting");
    EXPECT_EQ(XIBLocalization::xibPlaceholderLocKey(field), std::nullopt);
    UINavigationItem item;
    XIBLocalization::setXibLocKey(item, std::string("greeting"));
    EXPECT_EQ(XIBLocalization::xibLocKey(item), std::nullopt);
}

TEST_F(XIBLocalizationTest, TheKeysWorkWithoutTheMagicAndSurviveRegistrationTwice) {
    // This second run turns the redirection off again. Registering the setters a second time must
    // leave them working, and with "en" stored the platform lookup gives "hello".
    L102Localizer::DoTheMagic();  // back to the platform lookup
    XIBLocalization::registerRuntimeSetters();
    storeLanguages({"en"});
    auto label = std::make_shared<UILabel>();
    ASSERT_TRUE(label->setValueForKey("xibLocKey", "greeting"));
    EXPECT_EQ(label->text(), "hello");
}

// setValueForKey returns false for a key the class does not own: a plain view takes no xibLocKey,
// and a label takes neither the segment key nor the placeholder key.
TEST_F(XIBLocalizationTest, OnlyTheirOwnClassesKnowTheKeys) {
    UIView view;
    EXPECT_FALSE(view.setValueForKey("xibLocKey", "greeting"));
    UILabel label;
    EXPECT_FALSE(label.setValueForKey("xibLocKeys", "greeting"));
    EXPECT_FALSE(label.setValueForKey("xibPlaceholderLocKey", "greeting"));
}

}  // namespace
}  // namespace quil
