#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "quil/core/PlatformNames.h"

namespace quil {

// Shows a server image, given by its path below the asset base URL, in an image view: the view
// shimmers while the image loads; when the load fails (no URL, no network, an HTTP error, data
// that is not an image) the host's named image `avatar` takes its place (no image when the host
// has none). Loads go through the remote image loader: cached, and a newer load on the same view
// replaces an older one.
class ImageShowing {
public:
    static constexpr const char* defaultAssetBaseURL = "https://assets.quil.example/";

    ImageShowing() = default;

    void showImage(const std::string& imgURl, const std::shared_ptr<UIImageView>& imgView, const std::string& avatar);

    // The address `imgURl` is loaded from: the asset base URL directly followed by the path
    // (nothing added or removed), percent-encoded with the URL-query set of allowed characters.
    static std::string imageAddress(std::string_view imgURl);
    // Every character but ASCII letters, digits and ! $ & ' ( ) * + , - . / : ; = ? @ _ ~ as
    // percent-escaped UTF-8 bytes.
    static std::string percentEncodeQueryAllowed(std::string_view text);

    // The asset base URL, an absolute URL always ending in exactly one "/". Setting a text that is
    // not an absolute URL changes nothing and answers false.
    static const std::string& assetBaseURL();
    static bool setAssetBaseURL(std::string_view url);
};

}  // namespace quil
