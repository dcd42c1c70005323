#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quil_platform {

// Locale-aware number text, on ICU's decimal formatter. Style `none` writes whole numbers without
// grouping; style `decimal` groups digits and writes at most three fraction digits, as the locale
// says. Rounding is half to even. Settings made after the style override its defaults.
class NumberFormatter {
public:
    enum class Style { none, decimal };
    enum class RoundingMode { halfEven, halfUp, halfDown, up, down, ceiling, floor };

    NumberFormatter();
    ~NumberFormatter();
    NumberFormatter(const NumberFormatter& other);
    NumberFormatter& operator=(const NumberFormatter& other);
    NumberFormatter(NumberFormatter&&) noexcept;
    NumberFormatter& operator=(NumberFormatter&&) noexcept;

    Style numberStyle() const;
    void setNumberStyle(Style style);
    // A locale identifier such as "en_US", "EN", "ar" or "ar-EG"; empty means the root locale.
    std::string locale() const;
    void setLocale(const std::string& identifier);
    bool usesGroupingSeparator() const;
    void setUsesGroupingSeparator(bool uses);
    int minimumFractionDigits() const;
    void setMinimumFractionDigits(int digits);
    int maximumFractionDigits() const;
    void setMaximumFractionDigits(int digits);
    RoundingMode roundingMode() const;
    void setRoundingMode(RoundingMode mode);

    std::optional<std::string> string(double number) const;
    std::optional<std::string> string(std::int64_t number) const;
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t>)
    std::optional<std::string> string(T number) const {
        return string(static_cast<std::int64_t>(number));
    }
    // The number that the WHOLE text reads as; nothing when any of it is left over.
    std::optional<double> number(std::string_view text) const;

private:
    struct Settings;
    struct Engine;

    void rebuild();

    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace quil_platform
