#pragma once

#include "platform/uikit/UIView.h"

#include <string>
#include <vector>

namespace quil_platform {

// How a star is filled for a fractional rating.
enum class StarFillMode { full, half, precise };

// A row of stars showing a rating (the Cosmos star rating view), drawn as how full each star is.
// The rating is kept as set; the stars show it within 0...totalStars.
class CosmosView : public UIView {
public:
    struct Settings {
        int totalStars = 5;
        // full: whole stars (the rating rounded half up); half: to the nearest half star;
        // precise: exactly.
        StarFillMode fillMode = StarFillMode::full;
    };

    CosmosView() = default;
    explicit CosmosView(CGRect frame) : UIView(frame) {}

    std::string className() const override { return "CosmosView"; }
    static void registerWithLoader();

    double rating() const { return rating_; }
    void setRating(double rating) { rating_ = rating; }
    const Settings& settings() const { return settings_; }
    // A star count below 1 counts as 1.
    void setSettings(Settings settings);

    // How full each star is drawn, 0 to 1, first star first.
    std::vector<double> starFills() const;

    // Keys: "rating", "totalStars"; UIView's keys.
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

private:
    double shownRating() const;

    double rating_ = 0;
    Settings settings_;
};

}  // namespace quil_platform
