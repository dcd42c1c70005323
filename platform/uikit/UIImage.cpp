#include "platform/uikit/UIImage.h"

#include "platform/foundation/Bundle.h"
#include "platform/uikit/UIScreen.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_ONLY_BMP
#include <stb/stb_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace quil_platform {

namespace {
struct PixelSize {
    int width;
    int height;
};

// Decodes the whole picture, so that truncated or corrupt data counts as no image.
std::optional<PixelSize> decodedSize(const std::string& bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return std::nullopt;
    if (width <= 0 || height <= 0 ||
        static_cast<long long>(width) * height > UIImage::maximumPixelCount)
        return std::nullopt;
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 0);
    if (pixels == nullptr) return std::nullopt;
    stbi_image_free(pixels);
    return PixelSize{width, height};
}

std::shared_ptr<UIImage> imageFromBytes(const std::string& bytes, CGFloat scale, std::string name) {
    auto size = decodedSize(bytes);
    if (!size) return nullptr;
    return std::make_shared<UIImage>(std::make_shared<CGImage>(size->width, size->height), scale,
                                     UIImageOrientation::up, std::move(name));
}

// "Logo@2x" -> 2; 1 without a scale suffix.
CGFloat scaleOfFileStem(const std::string& stem) {
    const auto at = stem.rfind('@');
    if (at == std::string::npos || stem.size() != at + 3 || stem.back() != 'x') return 1;
    const char digit = stem[at + 1];
    return digit >= '1' && digit <= '9' ? digit - '0' : 1;
}

std::vector<std::string> scaleSuffixes() {
    const int screenScale = static_cast<int>(std::lround(UIScreen::main().scale()));
    std::vector<std::string> suffixes;
    for (int scale : {screenScale, 3, 2}) {
        const std::string suffix = "@" + std::to_string(scale) + "x";
        if (scale > 1 && std::find(suffixes.begin(), suffixes.end(), suffix) == suffixes.end())
            suffixes.push_back(suffix);
    }
    suffixes.emplace_back();
    return suffixes;
}

bool isImageExtension(const std::string& extension) {
    return extension == "png" || extension == "jpg" || extension == "jpeg";
}

std::shared_ptr<UIImage> loadResource(const Bundle& bundle, const std::string& stem, const std::string& type,
                                      const std::string& name) {
    auto bytes = bundle.contents(stem, type);
    if (!bytes) return nullptr;
    const auto slash = stem.rfind('/');
    return imageFromBytes(*bytes, scaleOfFileStem(slash == std::string::npos ? stem : stem.substr(slash + 1)),
                          name);
}
}  // namespace

UIImage::UIImage(std::shared_ptr<const CGImage> bitmap, CGFloat scale, UIImageOrientation orientation,
                 std::string name)
    : bitmap_(std::move(bitmap)), scale_(scale > 0 ? scale : 1), orientation_(orientation), name_(std::move(name)) {
    if (bitmap_) pointSize_ = CGSize{bitmap_->width() / scale_, bitmap_->height() / scale_};
}

std::shared_ptr<UIImage> UIImage::named(const std::string& name) {
    auto bundle = Bundle::main();
    return bundle ? named(name, *bundle) : nullptr;
}

std::shared_ptr<UIImage> UIImage::named(const std::string& name, const Bundle& bundle) {
    if (name.empty()) return nullptr;
    const auto dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0 && isImageExtension(name.substr(dot + 1))) {
        for (const std::string folder : {"", "Images/"})
            if (auto image = loadResource(bundle, folder + name.substr(0, dot), name.substr(dot + 1), name))
                return image;
        return nullptr;
    }
    for (const auto& suffix : scaleSuffixes())
        for (const std::string folder : {"", "Images/"})
            for (const char* type : {"png", "jpg", "jpeg"})
                if (auto image = loadResource(bundle, folder + name + suffix, type, name)) return image;
    return nullptr;
}

std::shared_ptr<UIImage> UIImage::fromData(const std::string& bytes) { return imageFromBytes(bytes, 1, "data"); }

std::shared_ptr<UIImage> UIImage::filledRect(CGColor color, CGSize size, CGFloat scale) {
    if (scale <= 0) scale = UIScreen::main().scale();
    if (!(size.width > 0) || !(size.height > 0))
        return std::make_shared<UIImage>(nullptr, scale, UIImageOrientation::up, "filled rect");
    const double width = std::ceil(size.width * scale);
    const double height = std::ceil(size.height * scale);
    if (width * height > static_cast<double>(maximumPixelCount))
        return std::make_shared<UIImage>(nullptr, scale, UIImageOrientation::up, "filled rect");
    auto image = std::make_shared<UIImage>(
        std::make_shared<CGImage>(static_cast<int>(width), static_cast<int>(height), color), scale,
        UIImageOrientation::up, "filled rect");
    image->pointSize_ = size;
    return image;
}

std::shared_ptr<UIImage> UIImage::withOrientation(UIImageOrientation orientation) const {
    auto image = std::make_shared<UIImage>(bitmap_, scale_, orientation, name_);
    image->pointSize_ = pointSize_;
    return image;
}

CGSize UIImage::size() const {
    switch (orientation_) {
        case UIImageOrientation::left:
        case UIImageOrientation::right:
        case UIImageOrientation::leftMirrored:
        case UIImageOrientation::rightMirrored:
            return CGSize{pointSize_.height, pointSize_.width};
        default:
            return pointSize_;
    }
}

}  // namespace quil_platform
