/*
 * Converts a layout value to the types that views ask for. Each accessor reads only its own
 * alternative of the variant, and only Booleans and numbers convert into each other. Null and
 * every other mismatch give no value, so a view can fall back to its default.
 */
#include "platform/uikit/LayoutValue.h"

#include <cmath>

namespace quil_platform {

namespace {
// Returns the stored value only when the variant holds exactly T; no conversion happens here.
template <typename T>
std::optional<T> get(const LayoutValue::Storage& storage) {
    if (const T* value = std::get_if<T>(&storage)) return *value;
    return std::nullopt;
}
}  // namespace

std::optional<bool> LayoutValue::asBool() const {
    if (auto b = get<bool>(storage_)) return b;
    // Any nonzero number counts as true, so 0.5 and -1 are both true.
    if (auto n = get<double>(storage_)) return *n != 0;
    return std::nullopt;
}

std::optional<double> LayoutValue::asNumber() const {
    if (auto n = get<double>(storage_)) return n;
    if (auto b = get<bool>(storage_)) return *b ? 1.0 : 0.0;
    return std::nullopt;
}

std::optional<int> LayoutValue::asInt() const {
    auto n = asNumber();
    // Rejects NaN, infinities and magnitudes above two billion, which might not fit an int. A
    // value in range rounds half away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
    if (!n || !std::isfinite(*n) || std::fabs(*n) > 2e9) return std::nullopt;
    return static_cast<int>(std::lround(*n));
}

std::optional<std::string> LayoutValue::asString() const { return get<std::string>(storage_); }
std::optional<UIColor> LayoutValue::asColor() const { return get<UIColor>(storage_); }
std::optional<CGPoint> LayoutValue::asPoint() const { return get<CGPoint>(storage_); }
std::optional<CGSize> LayoutValue::asSize() const { return get<CGSize>(storage_); }
std::optional<CGRect> LayoutValue::asRect() const { return get<CGRect>(storage_); }

}  // namespace quil_platform
