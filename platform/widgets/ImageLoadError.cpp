/*
 * Builds load errors through named factories and turns them into messages for people. A transport
 * error carries the network error it wraps, and an HTTP error carries its status code.
 */
#include "platform/widgets/ImageLoadError.h"

namespace quil_platform {

ImageLoadError ImageLoadError::transport(NetworkError error) {
    ImageLoadError result(Kind::transport);
    result.networkError_ = std::move(error);
    return result;
}

ImageLoadError ImageLoadError::httpStatus(int statusCode) {
    ImageLoadError result(Kind::httpStatus);
    result.statusCode_ = statusCode;
    return result;
}

std::string ImageLoadError::localizedDescription() const {
    switch (kind_) {
        case Kind::invalidURL: return "The image address is not a valid URL.";
        // A transport error uses the wrapped network error's own description.
        case Kind::transport: return networkError_ ? networkError_->localizedDescription() : "The image did not load.";
        case Kind::httpStatus: return "The image server answered with status " + std::to_string(statusCode_.value_or(0)) + ".";
        case Kind::notAnImage: return "The downloaded data is not an image.";
    }
    // Reached only for a kind value outside the enumerators.
    return "The image did not load.";
}

}  // namespace quil_platform
