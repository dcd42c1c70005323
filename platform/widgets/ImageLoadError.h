#pragma once

#include "platform/net/NetworkError.h"

#include <optional>
#include <string>

namespace quil_platform {

// Why a remote image did not load.
class ImageLoadError {
public:
    enum class Kind {
        invalidURL,  // the address is not a URL
        transport,   // no HTTP reply (refused, timed out, dropped, ...)
        httpStatus,  // a status outside 200-399
        notAnImage,  // the body does not decode as an image
    };

    static ImageLoadError invalidURL() { return ImageLoadError(Kind::invalidURL); }
    static ImageLoadError transport(NetworkError error);
    static ImageLoadError httpStatus(int statusCode);
    static ImageLoadError notAnImage() { return ImageLoadError(Kind::notAnImage); }

    Kind kind() const { return kind_; }
    std::optional<int> statusCode() const { return statusCode_; }
    const std::optional<NetworkError>& networkError() const { return networkError_; }
    std::string localizedDescription() const;

private:
    explicit ImageLoadError(Kind kind) : kind_(kind) {}

    Kind kind_;
    std::optional<int> statusCode_;
    std::optional<NetworkError> networkError_;
};

}  // namespace quil_platform
