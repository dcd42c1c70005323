/*
 * Builds image addresses from a process-wide asset base URL and loads them into image views, with
 * a shimmer while they load. The base URL lives in a function-local static that starts at
 * defaultAssetBaseURL and changes only through setAssetBaseURL. imageAddress joins that URL to the
 * path and percent-encodes the result, and showImage parses the address and hands it to the web
 * cache loader.
 */
#include "quil/ui/ImageShowing.h"

#include "platform/net/URL.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/widgets/AMShimmer.h"
#include "platform/widgets/UIImageViewWebCache.h"
#include "quil/core/PlatformNames.h"

namespace quil {

namespace {

std::string& storedAssetBaseURL() {
    static std::string url = ImageShowing::defaultAssetBaseURL;
    return url;
}

bool isQueryAllowed(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!$&'()*+,-./:;=?@_~").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string ImageShowing::percentEncodeQueryAllowed(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (isQueryAllowed(c)) {
            encoded += ch;
        } else {
            encoded += '%';
            // Each byte that is not allowed becomes "%" and two uppercase hex digits, high nibble
            // first; a space (0x20) becomes "%20".
            encoded += hex[c >> 4];
            encoded += hex[c & 0x0F];
        }
    }
    return encoded;
}

std::string ImageShowing::imageAddress(std::string_view imgURl) {
    return percentEncodeQueryAllowed(assetBaseURL() + std::string(imgURl));
}

const std::string& ImageShowing::assetBaseURL() { return storedAssetBaseURL(); }

bool ImageShowing::setAssetBaseURL(std::string_view url) {
    std::string normalised(url);
    while (!normalised.empty() && normalised.back() == '/') normalised.pop_back();
    normalised += '/';
    if (!URL::parse(normalised)) return false;
    storedAssetBaseURL() = std::move(normalised);
    return true;
}

void ImageShowing::showImage(const std::string& imgURl, const std::shared_ptr<UIImageView>& imgView,
                             const std::string& avatar) {
    if (!imgView) return;
    // There is no early return when parsing fails: the shimmer starts anyway, and the load's
    // completion is what stops it.
    const std::optional<URL> url = URL::parse(imageAddress(imgURl));
    AMShimmer::start(*imgView, {}, false);
    // The completion captures the view by shared pointer, which keeps it alive until the load
    // ends.
    sd_setImage(imgView, url, [imgView, avatar](std::shared_ptr<UIImage>, std::optional<ImageLoadError> error) {
        if (error) imgView->setImage(UIImage::named(avatar));
        AMShimmer::stop(*imgView);
    });
}

}  // namespace quil
