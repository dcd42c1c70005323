/*
 * Exercises UIImage, UIFont and the bundle lookup behind them on pictures and font files that the
 * tests make themselves. stb_image_write encodes small uniform PNG and JPEG pictures in memory,
 * and pngBomb hand-builds a tiny PNG whose declared size is huge. TemporaryMainBundle points the
 * main bundle at a fresh temporary folder for each test and restores the previous path and the
 * screen scale afterwards, so file-based lookups never see another test's files. The tests cover
 * decoding and refusal, lazy pixel decoding, filled and reoriented images, scale-suffixed names
 * (@2x, @3x) and named font lookup.
 */
#include "platform/foundation/Bundle.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScreen.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace quil_platform;

namespace {

// Output callback for the stb writers: each encoded chunk is appended to the std::string passed as
// the context, so a whole file builds up in memory.
void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

std::vector<unsigned char> pixels(int width, int height) {
    // Three bytes per pixel (RGB), all 0x7f, so every decoded colour channel is 0x7f. For example,
    // 4 x 3 gives 36 bytes.
    return std::vector<unsigned char>(static_cast<std::size_t>(width * height * 3), 0x7f);
}

std::string pngBytes(int width, int height) {
    std::string bytes;
    auto data = pixels(width, height);
    stbi_write_png_to_func(appendBytes, &bytes, width, height, 3, data.data(), width * 3);
    return bytes;
}

std::string jpegBytes(int width, int height) {
    std::string bytes;
    auto data = pixels(width, height);
    // Quality 90 out of stb's 1 to 100 range. The exact bytes do not matter to the tests, only
    // that a decodable JPEG of the given size comes out.
    stbi_write_jpg_to_func(appendBytes, &bytes, width, height, 3, data.data(), 90);
    return bytes;
}

// A PNG of `width` x `height` black pixels at one bit each: kilobytes that would decode to
// width * height * 4 bytes.
std::string pngBomb(int width, int height) {
    // Each row is one filter byte plus one bit per pixel, rounded up to whole bytes. For a 6000 x
    // 6000 picture that is 1 + 750 = 751 bytes, so 4,506,000 zero bytes, which compress to very
    // little.
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(width + 7) / 8;
    std::vector<unsigned char> rows(rowBytes * static_cast<std::size_t>(height), 0);
    int compressedSize = 0;
    // The buffer comes from stb's allocator and is freed with STBIW_FREE once the IDAT chunk has
    // copied it.
    unsigned char* compressed = stbi_zlib_compress(rows.data(), static_cast<int>(rows.size()), &compressedSize, 8);
    auto bigEndian = [](unsigned value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                           static_cast<char>(value)};
    };
    std::string png = "\x89PNG\r\n\x1a\n";
    // Each chunk is laid out as a big-endian data length, then the type and data, then a CRC
    // computed over type plus data. Without a matching CRC a strict decoder would reject the file
    // before its size is read.
    auto chunk = [&](const std::string& type, const std::string& data) {
        std::string typed = type + data;
        png += bigEndian(static_cast<unsigned>(data.size())) + typed;
        png += bigEndian(stbiw__crc32(reinterpret_cast<unsigned char*>(typed.data()), static_cast<int>(typed.size())));
    };
    // After width and height, IHDR holds five bytes: bit depth 1, colour type 0, then zero
    // compression, filter and interlace methods.
    chunk("IHDR", bigEndian(static_cast<unsigned>(width)) + bigEndian(static_cast<unsigned>(height)) +
                      std::string{1, 0, 0, 0, 0});  // one bit per pixel, grey
    chunk("IDAT", std::string(reinterpret_cast<char*>(compressed), static_cast<std::size_t>(compressedSize)));
    chunk("IEND", "");
    STBIW_FREE(compressed);
    return png;
}

// A main bundle in a fresh directory, put back afterwards.
class TemporaryMainBundle : public testing::Test {
protected:
    void SetUp() override {
        savedPath_ = Bundle::mainBundlePath();
        std::string pattern = (std::filesystem::temp_directory_path() / "uikit-bundle-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so pattern holds the created path
        // afterwards. A failed ASSERT here aborts the test before the bundle path is changed.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        Bundle::setMainBundlePath(root_);
    }
    void TearDown() override {
        Bundle::setMainBundlePath(savedPath_);
        std::filesystem::remove_all(root_);
        // Some tests change the main screen's scale, so it is put back to 3 here, giving the next
        // test the same starting scale whatever this one set.
        UIScreen::main().setScale(3);
    }
    void write(const std::string& relative, const std::string& bytes) {
        auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete before any lookup runs.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::filesystem::path root_;

private:
    std::filesystem::path savedPath_;
};

TEST(UIImageFromData, PngAndJpegAreImagesWithTheirPixelSize) {
    auto png = UIImage::fromData(pngBytes(4, 3));
    ASSERT_NE(png, nullptr);
    // A decoded picture's size is its pixel size, because data carries no @2x-style hint and the
    // scale stays 1.
    EXPECT_EQ(png->size(), (CGSize{4, 3}));
    EXPECT_EQ(png->scale(), 1);
    EXPECT_EQ(png->imageOrientation(), UIImageOrientation::up);
    auto jpeg = UIImage::fromData(jpegBytes(16, 8));
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->size(), (CGSize{16, 8}));
}

TEST(UIImageFromData, AnythingElseIsNoImage) {
    const std::string png = pngBytes(8, 8);
    const std::vector<std::string> garbage = {
        "",
        "not an image at all",
        "{\"status\":true,\"data\":[]}",
        "<html><body>404</body></html>",
        png.substr(0, png.size() / 2),  // a truncated picture
        std::string(64, '\0'),
    };
    // The byte count is streamed into a failure message so that the failing entry can be told
    // apart, even for the empty and all-NUL inputs.
    for (const auto& bytes : garbage) EXPECT_EQ(UIImage::fromData(bytes), nullptr) << bytes.size() << " bytes";
}

// Huffman code counts adding up to more than 256 symbols make the decoder write past its tables,
// whether the table comes after the frame header (read when decoding) or before it (read even
// when only the size is asked).
TEST(UIImageFromData, AJpegWithOverfullHuffmanTablesIsNoImage) {
    const std::string written = jpegBytes(16, 8);
    auto segmentAt = [&written](const char* marker) {
        const auto at = written.find(marker);
        // Reads the segment's two-byte big-endian length, which counts itself but not the two-byte
        // marker. Adding 2 gives the whole segment.
        const auto length = static_cast<std::size_t>(static_cast<unsigned char>(written[at + 2]) << 8 |
                                                     static_cast<unsigned char>(written[at + 3]));
        return std::make_pair(at, length + 2);
    };
    const auto [frameAt, frameSize] = segmentAt("\xFF\xC0");
    const auto [tableAt, tableSize] = segmentAt("\xFF\xC4");
    // The encoder writes the table after the frame header. Erasing it first leaves frameAt valid
    // for the insert that moves it in front.
    ASSERT_LT(frameAt, tableAt);
    std::string tableFirst = written;
    tableFirst.erase(tableAt, tableSize);
    tableFirst.insert(frameAt, written.substr(tableAt, tableSize));
    ASSERT_NE(UIImage::fromData(tableFirst), nullptr) << "the reordered picture is still an image";

    // Each string is taken by value, so both variants are corrupted separately and written and
    // tableFirst stay intact.
    for (std::string jpeg : {written, tableFirst}) {
        const auto table = jpeg.find("\xFF\xC4");
        // A Huffman table segment holds the marker (2 bytes), the length (2) and the class/id byte
        // (1), then 16 counts of codes per length. Setting all 16 counts to 32 claims 512 codes,
        // twice the 256 a table can hold.
        for (std::size_t count = table + 5; count < table + 5 + 16; ++count) jpeg[count] = '\x20';  // 16 x 32 codes
        EXPECT_EQ(UIImage::fromData(jpeg), nullptr);
    }
}

TEST(UIImageFromData, AHugeDeclaredSizeIsRefusedWithoutDecoding) {
    // A PNG header that claims 30000 x 30000 pixels.
    std::string png = pngBytes(1, 1);
    auto putBigEndian = [&png](std::size_t at, unsigned value) {
        for (int i = 0; i < 4; ++i) png[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
    };
    // PNG's 8-byte signature plus the IHDR length and type put the width at offset 16 and the
    // height at 20. Both are overwritten with 30000, claiming 900 million pixels while the data
    // stays one pixel.
    putBigEndian(16, 30000);
    putBigEndian(20, 30000);
    EXPECT_EQ(UIImage::fromData(png), nullptr);
}

TEST(UIImageFromData, APictureIsSizedFromItsHeaderAndDecodedOnlyOnDemandWithinABound) {
    const std::string bomb = pngBomb(6000, 6000);
    // Keeps the bomb small on disk while it declares 6000 x 6000, so the test exercises a file
    // that is tiny compared with its decoded size.
    ASSERT_LT(bomb.size(), 200'000u);
    const auto image = UIImage::fromData(bomb);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (CGSize{6000, 6000}));
    // Size comes from the header alone, so creating the image and asking its size must not decode.
    EXPECT_FALSE(image->cgImage()->isDecoded());
    // A reoriented copy shares the same CGImage, so it shares the same decoding state.
    EXPECT_EQ(image->withOrientation(UIImageOrientation::upMirrored)->cgImage(), image->cgImage());
    // 6000 x 6000 x 4 bytes of RGBA is 144,000,000 bytes. Asking for the pixels gives null instead
    // of decoding, and the image stays undecoded, so a later call would refuse again.
    EXPECT_EQ(image->cgImage()->pixels(), nullptr) << "144 MB of pixels is over what one image may take";
    EXPECT_FALSE(image->cgImage()->isDecoded());

    const auto small = UIImage::fromData(pngBytes(4, 3));
    ASSERT_NE(small, nullptr);
    EXPECT_FALSE(small->cgImage()->isDecoded());
    const auto pixels = small->cgImage()->pixels();
    ASSERT_NE(pixels, nullptr);
    // Decoded pixels are RGBA even though the source had three channels. For example, 4 x 3 pixels
    // x 4 bytes gives 48.
    ASSERT_EQ(pixels->size(), 4u * 3u * 4u);
    EXPECT_EQ((*pixels)[0], 0x7f);
    EXPECT_EQ((*pixels)[3], 0xff) << "opaque";
    EXPECT_TRUE(small->cgImage()->isDecoded());
    // The same shared buffer comes back on the second call, so the picture is decoded at most
    // once.
    EXPECT_EQ(small->cgImage()->pixels(), pixels) << "decoded once";

    const auto filled = UIImage::filledRect(CGColor{1, 0, 0, 1}, CGSize{2, 2}, 1);
    // A 2 x 2 fill at scale 1 expands to four RGBA pixels of the colour, with components 1, 0, 0,
    // 1 becoming 255, 0, 0, 255.
    EXPECT_EQ(*filled->cgImage()->pixels(), std::vector<std::uint8_t>({255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255}));
}

TEST(UIImageFilledRect, SizeScaleAndFill) {
    auto image = UIImage::filledRect(UIColor::white().cgColor(), CGSize{10.5, 2}, 2);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (CGSize{10.5, 2}));
    EXPECT_EQ(image->scale(), 2);
    ASSERT_NE(image->cgImage(), nullptr);
    // The bitmap is the point size times the scale: 10.5 x 2 gives 21 and 2 x 2 gives 4, while
    // size() stays in points.
    EXPECT_EQ(image->cgImage()->width(), 21);
    EXPECT_EQ(image->cgImage()->height(), 4);
    EXPECT_EQ(image->cgImage()->fillColor(), UIColor::white().cgColor());
}

TEST(UIImageFilledRect, ScaleZeroMeansTheMainScreensScale) {
    auto image = UIImage::filledRect(UIColor::red().cgColor(), CGSize{1, 1}, 0);
    EXPECT_EQ(image->scale(), UIScreen::main().scale());
}

TEST(UIImageFilledRect, ASizeWithoutAreaGivesAnEmptyImage) {
    // A zero or negative width or height gives an empty image rather than null, with its size
    // normalised to 0 x 0.
    for (CGSize size : {CGSize{0, 10}, CGSize{10, 0}, CGSize{-5, 3}, CGSize{0, 0}}) {
        auto image = UIImage::filledRect(UIColor::white().cgColor(), size, 3);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->isEmpty());
        EXPECT_EQ(image->size(), (CGSize{0, 0}));
    }
}

TEST(UIImageOrientationTest, MirroredImageSharesTheBitmapAndScale) {
    auto image = UIImage::filledRect(UIColor::white().cgColor(), CGSize{30, 10}, 3);
    auto mirrored = image->withOrientation(UIImageOrientation::upMirrored);
    EXPECT_EQ(mirrored->cgImage(), image->cgImage());
    EXPECT_EQ(mirrored->scale(), 3);
    EXPECT_EQ(mirrored->imageOrientation(), UIImageOrientation::upMirrored);
    EXPECT_EQ(mirrored->size(), (CGSize{30, 10}));
    // Set, not toggled: mirroring again keeps it mirrored once.
    EXPECT_EQ(mirrored->withOrientation(UIImageOrientation::upMirrored)->imageOrientation(),
              UIImageOrientation::upMirrored);
    EXPECT_EQ(image->imageOrientation(), UIImageOrientation::up);
    // Left is a quarter turn, so the reported size swaps width and height: 30 x 10 becomes 10 x
    // 30.
    EXPECT_EQ(image->withOrientation(UIImageOrientation::left)->size(), (CGSize{10, 30}));
}

TEST_F(TemporaryMainBundle, NamedImagesComeFromTheMainBundle) {
    write("Logo.png", pngBytes(30, 20));
    write("Images/carAvatar.jpg", jpegBytes(12, 12));
    write("Broken.png", "this is no picture");

    auto logo = UIImage::named("Logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->size(), (CGSize{30, 20}));
    EXPECT_EQ(logo->scale(), 1);
    EXPECT_EQ(logo->name(), "Logo");
    ASSERT_NE(UIImage::named("carAvatar"), nullptr);
    // The extension may be given or left out, and a folder such as Images is searched as well as
    // the top of the bundle.
    EXPECT_NE(UIImage::named("Logo.png"), nullptr);

    EXPECT_EQ(UIImage::named("wedAvatar"), nullptr);
    EXPECT_EQ(UIImage::named(""), nullptr);
    EXPECT_EQ(UIImage::named("Broken"), nullptr);
    // A name that climbs out of the bundle folder is not resolved, even though Logo.png exists one
    // level up from nowhere else.
    EXPECT_EQ(UIImage::named("../Logo"), nullptr);
}

// The bundle remembers what its folders lack; dated an hour back, as an installed bundle is, its
// folders' listings are kept, and an image saved later is still found.
TEST_F(TemporaryMainBundle, AnImageMissingAtFirstIsFoundOnceItIsSaved) {
    write("Images/Other.png", pngBytes(4, 4));
    const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Both folders are dated an hour back, the way an installed bundle's folders would be, so the
    // bundle keeps the listings it reads. The two misses that follow go through that kept state.
    for (const auto& folder : {root_, root_ / "Images"}) std::filesystem::last_write_time(folder, anHourAgo);
    // With scale 2, a Flag@2x file is preferred over a plain one once both exist.
    UIScreen::main().setScale(2);
    EXPECT_EQ(UIImage::named("Flag"), nullptr);
    EXPECT_EQ(UIImage::named("Flag"), nullptr);

    write("Images/Flag.png", pngBytes(8, 6));
    auto flag = UIImage::named("Flag");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->size(), (CGSize{8, 6}));

    write("Flag@2x.png", pngBytes(40, 30));  // the screen's scale, at the top: preferred
    flag = UIImage::named("Flag");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->scale(), 2);
    // The 40 x 30 pixel file at scale 2 reports 20 x 15 points.
    EXPECT_EQ(flag->size(), (CGSize{20, 15}));

    std::filesystem::remove(root_ / "Flag@2x.png");
    std::filesystem::remove(root_ / "Images/Flag.png");
    // With both files gone, the name no longer resolves, so a previously found file is not kept
    // alive by the lookup.
    EXPECT_EQ(UIImage::named("Flag"), nullptr);
}

TEST_F(TemporaryMainBundle, TheScreensScaleIsPreferred) {
    write("Arrow.png", pngBytes(10, 10));
    write("Arrow@2x.png", pngBytes(20, 20));
    write("Arrow@3x.png", pngBytes(30, 30));
    UIScreen::main().setScale(2);
    auto atTwo = UIImage::named("Arrow");
    ASSERT_NE(atTwo, nullptr);
    EXPECT_EQ(atTwo->scale(), 2);
    EXPECT_EQ(atTwo->size(), (CGSize{10, 10}));
    UIScreen::main().setScale(3);
    // Each lookup uses the scale at the time of the call. With @3x present at scale 3, 30 pixels /
    // 3 = 10 points, the same size as at scale 2.
    EXPECT_EQ(UIImage::named("Arrow")->scale(), 3);
    EXPECT_EQ(UIImage::named("Arrow")->size(), (CGSize{10, 10}));
}

TEST_F(TemporaryMainBundle, ImageViewTakesANamedImageByKey) {
    write("Logo.png", pngBytes(5, 5));
    UIImageView view;
    EXPECT_TRUE(view.setValueForKey("image", "Logo"));
    ASSERT_NE(view.image(), nullptr);
    EXPECT_EQ(view.image()->name(), "Logo");
    // An unknown image name still counts as a handled key and clears the image, instead of being
    // rejected.
    EXPECT_TRUE(view.setValueForKey("image", "missing"));
    EXPECT_EQ(view.image(), nullptr);
    EXPECT_TRUE(view.setValueForKey("contentMode", "scaleAspectFit"));
    EXPECT_EQ(view.contentMode(), UIViewContentMode::scaleAspectFit);
}

TEST_F(TemporaryMainBundle, FontsAreInstalledByTheMainBundle) {
    write("Cairo-Bold.ttf", "font");
    write("Fonts/Cairo-Regular.otf", "font");

    auto bold = UIFont::named("Cairo-Bold", 14);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->fontName(), "Cairo-Bold");
    EXPECT_EQ(bold->pointSize(), 14);
    EXPECT_NE(UIFont::named("Cairo-Regular", 12), nullptr);
    EXPECT_EQ(UIFont::named("Cairo-SemiBold", 12), nullptr);
    // Only exact file base names resolve. A family prefix such as Cairo, a missing name or an
    // empty name give null.
    EXPECT_EQ(UIFont::named("Cairo", 12), nullptr);
    EXPECT_EQ(UIFont::named("", 12), nullptr);
    // System names resolve with no font file in the bundle.
    EXPECT_NE(UIFont::named("Helvetica", 12), nullptr);
    EXPECT_NE(UIFont::named(".SFUI-Regular", 12), nullptr);

    // The answers are remembered per main bundle: another bundle answers for itself.
    Bundle::setMainBundlePath(root_ / "Fonts");
    EXPECT_EQ(UIFont::named("Cairo-Bold", 14), nullptr);
    EXPECT_NE(UIFont::named("Cairo-Regular", 12), nullptr);
}

TEST_F(TemporaryMainBundle, LayoutFilesNameInstalledFonts) {
    write("Fonts/Cairo-Bold.ttf", "font");
    UILabel label;
    // A layout font description is the font name followed by a point size.
    EXPECT_TRUE(label.setValueForKey("font", "Cairo-Bold 14"));
    EXPECT_EQ(label.font()->fontName(), "Cairo-Bold");
    EXPECT_EQ(label.font()->pointSize(), 14);
}

TEST(UIFontTest, SystemFontsAndSizes) {
    auto regular = UIFont::systemFont(17);
    EXPECT_EQ(regular->fontName(), ".SFUI-Regular");
    EXPECT_EQ(UIFont::systemFont(22, UIFontWeight::medium)->fontName(), ".SFUI-Medium");
    EXPECT_EQ(UIFont::boldSystemFont(15)->fontName(), ".SFUI-Bold");
    // Fonts compare by value: a resized system font equals a fresh system font of that size, and a
    // different size makes them unequal.
    EXPECT_EQ(*regular->withSize(9), *UIFont::systemFont(9));
    EXPECT_FALSE(*regular == *UIFont::systemFont(16));
}

}  // namespace
