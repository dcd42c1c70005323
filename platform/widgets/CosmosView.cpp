/*
 * Models a row of rating stars. The rating is stored exactly as set. starFills works out each
 * star's fill by clamping the rating to 0...totalStars, rounding it for the fill mode, and then
 * giving one unit of the result to each star in turn. Layout files set the rating and the star
 * count through setValueForKey.
 */
#include "platform/widgets/CosmosView.h"

#include "platform/uikit/ControlAttributes.h"
#include "platform/uikit/LayoutLoader.h"

#include <algorithm>
#include <cmath>

namespace quil_platform {

void CosmosView::registerWithLoader() { LayoutLoader::registerClass<CosmosView>("CosmosView"); }

void CosmosView::setSettings(Settings settings) {
    // Keeps at least one star, so the clamp range used in shownRating is never empty.
    settings.totalStars = std::max(1, settings.totalStars);
    settings_ = settings;
}

double CosmosView::shownRating() const {
    // A NaN or infinite rating shows as zero stars instead of passing through clamp and floor.
    if (!std::isfinite(rating_)) return 0;
    const double clamped = std::clamp(rating_, 0.0, static_cast<double>(settings_.totalStars));
    switch (settings_.fillMode) {
        case StarFillMode::full: return std::floor(clamped + 0.5);
        // Doubling rounds to the nearest half: 2.3 gives floor(5.1) = 5, which is 2.5, and 2.2
        // gives floor(4.9) = 4, which is 2.0.
        case StarFillMode::half: return std::floor(clamped * 2 + 0.5) / 2;
        case StarFillMode::precise: return clamped;
    }
    return clamped;
}

std::vector<double> CosmosView::starFills() const {
    const double shown = shownRating();
    std::vector<double> fills;
    for (int star = 0; star < settings_.totalStars; ++star)
        fills.push_back(std::clamp(shown - star, 0.0, 1.0));
    return fills;
}

bool CosmosView::setValueForKey(const std::string& key, const LayoutValue& value) {
    if (key == "rating") {
        // A value that is neither null nor a number is reported, then falls back to 0 in the same
        // way as null.
        if (!value.isNull() && !value.asNumber()) ControlAttributes::invalid(*this, key, value);
        setRating(value.asNumber().value_or(0));
        return true;
    }
    if (key == "totalStars") {
        Settings settings = settings_;
        // The Settings default of 5 stars is the fallback passed in for an unusable value.
        settings.totalStars = ControlAttributes::integer(*this, key, value, Settings().totalStars);
        setSettings(settings);
        return true;
    }
    return UIView::setValueForKey(key, value);
}

}  // namespace quil_platform
