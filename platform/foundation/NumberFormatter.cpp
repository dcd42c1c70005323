/*
 * Formats and parses numbers through an ICU DecimalFormat that is rebuilt from scratch whenever a
 * setting changes. `Settings` holds only what the caller set, with unset values left empty so that
 * `rebuild` can take defaults from the style. `Engine` holds the built formatter, which is null
 * when ICU cannot make one for the locale, and then every formatting or parsing call yields
 * nothing. Copies clone the settings and build their own formatter instead of sharing one.
 */
#include "platform/foundation/NumberFormatter.h"

#include <unicode/decimfmt.h>
#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/parsepos.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace quil_platform {

// The optional fields tell "never set" apart from a set value, so changing the style still changes
// the grouping and fraction-digit defaults the caller left alone.
struct NumberFormatter::Settings {
    Style style = Style::none;
    std::string locale;
    std::optional<bool> grouping;
    std::optional<int> minimumFractionDigits;
    std::optional<int> maximumFractionDigits;
    RoundingMode rounding = RoundingMode::halfEven;
};

struct NumberFormatter::Engine {
    std::unique_ptr<icu::DecimalFormat> format;
};

namespace {

// Half-even is the default: it and any value outside the listed cases fall through to the final
// return.
icu::DecimalFormat::ERoundingMode icuRounding(NumberFormatter::RoundingMode mode) {
    using Mode = NumberFormatter::RoundingMode;
    switch (mode) {
        case Mode::halfUp: return icu::DecimalFormat::kRoundHalfUp;
        case Mode::halfDown: return icu::DecimalFormat::kRoundHalfDown;
        case Mode::up: return icu::DecimalFormat::kRoundUp;
        case Mode::down: return icu::DecimalFormat::kRoundDown;
        case Mode::ceiling: return icu::DecimalFormat::kRoundCeiling;
        case Mode::floor: return icu::DecimalFormat::kRoundFloor;
        case Mode::halfEven: break;
    }
    return icu::DecimalFormat::kRoundHalfEven;
}

std::unique_ptr<icu::DecimalFormat> makeFormat(const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    // The identifier is canonicalized so forms such as "EN" or "ar-EG" are accepted; a failure
    // status or no formatter gives null.
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(
        icu::Locale::createCanonical(locale.c_str()), UNUM_DECIMAL, status));
    if (U_FAILURE(status) || !format) return nullptr;
    // The factory returns the base type, so the cast checks for a DecimalFormat; ownership moves
    // to the new pointer only after that check, and `format` still frees any other kind.
    auto* decimal = dynamic_cast<icu::DecimalFormat*>(format.get());
    if (decimal == nullptr) return nullptr;
    format.release();
    return std::unique_ptr<icu::DecimalFormat>(decimal);
}

}  // namespace

NumberFormatter::NumberFormatter()
    : settings_(std::make_unique<Settings>()), engine_(std::make_unique<Engine>()) {
    rebuild();
}

NumberFormatter::~NumberFormatter() = default;
NumberFormatter::NumberFormatter(NumberFormatter&&) noexcept = default;
NumberFormatter& NumberFormatter::operator=(NumberFormatter&&) noexcept = default;

NumberFormatter::NumberFormatter(const NumberFormatter& other)
    : settings_(std::make_unique<Settings>(*other.settings_)), engine_(std::make_unique<Engine>()) {
    rebuild();
}

NumberFormatter& NumberFormatter::operator=(const NumberFormatter& other) {
    // A fresh copy is built and moved in, so this object gets its own formatter built from the
    // copied settings.
    if (this != &other) *this = NumberFormatter(other);
    return *this;
}

void NumberFormatter::rebuild() {
    auto format = makeFormat(settings_->locale);
    if (format) {
        const bool decimal = settings_->style == Style::decimal;
        format->setGroupingUsed(settings_->grouping.value_or(decimal));
        // Style `none` defaults to no fraction digits and `decimal` to at most three. A set
        // minimum is clamped to the maximum: a minimum of 2 set under `decimal` leaves the maximum
        // unset, so switching to `none` gives a maximum of 0 and a minimum of 0.
        const int maximum = std::max(0, settings_->maximumFractionDigits.value_or(decimal ? 3 : 0));
        const int minimum = std::clamp(settings_->minimumFractionDigits.value_or(0), 0, maximum);
        format->setMaximumFractionDigits(maximum);
        format->setMinimumFractionDigits(minimum);
        format->setRoundingMode(icuRounding(settings_->rounding));
    }
    // On failure the formatter is replaced by null, not kept, so the engine never formats with
    // settings older than the ones stored.
    engine_->format = std::move(format);
}

NumberFormatter::Style NumberFormatter::numberStyle() const { return settings_->style; }

void NumberFormatter::setNumberStyle(Style style) {
    settings_->style = style;
    rebuild();
}

std::string NumberFormatter::locale() const { return settings_->locale; }

void NumberFormatter::setLocale(const std::string& identifier) {
    settings_->locale = identifier;
    rebuild();
}

bool NumberFormatter::usesGroupingSeparator() const {
    return settings_->grouping.value_or(settings_->style == Style::decimal);
}

void NumberFormatter::setUsesGroupingSeparator(bool uses) {
    settings_->grouping = uses;
    rebuild();
}

int NumberFormatter::minimumFractionDigits() const {
    // Read from the built formatter rather than the settings, so it shows defaults and clamping; 0
    // when there is no formatter.
    return engine_->format ? engine_->format->getMinimumFractionDigits() : 0;
}

void NumberFormatter::setMinimumFractionDigits(int digits) {
    digits = std::max(0, digits);
    settings_->minimumFractionDigits = digits;
    // Like the platform, a minimum above the maximum raises the maximum.
    if (maximumFractionDigits() < digits) settings_->maximumFractionDigits = digits;
    rebuild();
}

int NumberFormatter::maximumFractionDigits() const {
    return engine_->format ? engine_->format->getMaximumFractionDigits() : 0;
}

void NumberFormatter::setMaximumFractionDigits(int digits) {
    settings_->maximumFractionDigits = std::max(0, digits);
    // Lowering the maximum below a set minimum pulls the minimum down with it: minimum 4, then
    // maximum 2, leaves both at 2.
    if (settings_->minimumFractionDigits.value_or(0) > settings_->maximumFractionDigits) {
        settings_->minimumFractionDigits = settings_->maximumFractionDigits;
    }
    rebuild();
}

NumberFormatter::RoundingMode NumberFormatter::roundingMode() const { return settings_->rounding; }

void NumberFormatter::setRoundingMode(RoundingMode mode) {
    settings_->rounding = mode;
    rebuild();
}

std::optional<std::string> NumberFormatter::string(double number) const {
    if (!engine_->format) return std::nullopt;
    icu::UnicodeString text;
    engine_->format->format(number, text);
    std::string utf8;
    // `toUTF8String` appends the converted text to `utf8` and returns it, which is then copied
    // into the optional.
    return text.toUTF8String(utf8);
}

std::optional<std::string> NumberFormatter::string(std::int64_t number) const {
    if (!engine_->format) return std::nullopt;
    icu::UnicodeString text;
    engine_->format->format(static_cast<int64_t>(number), text);
    std::string utf8;
    return text.toUTF8String(utf8);
}

std::optional<double> NumberFormatter::number(std::string_view text) const {
    if (!engine_->format || text.empty()) return std::nullopt;
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::Formattable result;
    icu::ParsePosition position(0);
    engine_->format->parse(unicode, result, position);
    // Parsing stops at the first character it cannot use and leaves the index there, so "12abc"
    // reads 12 but stops at index 2 and yields nothing; a non-negative error index means no number
    // was read at all.
    if (position.getErrorIndex() >= 0 || position.getIndex() != unicode.length()) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    // A whole number may come back as an integer Formattable; `getDouble` converts it, failing
    // only for a value that is not numeric.
    const double value = result.getDouble(status);
    if (U_FAILURE(status)) return std::nullopt;
    return value;
}

}  // namespace quil_platform
