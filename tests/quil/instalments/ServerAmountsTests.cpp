// Money and counts from the server never go negative: a price, cost per metre, "start from"
// amount, interest rate, fee percentage, fee cap or month count below zero reads as 0 in every
// record that carries one, while the reply still decodes and every other member stays as sent.
#include "quil/core/json/FieldTable.h"
#include "quil/core/json/JsonCoding.h"
#include "quil/finishing/home/FinishingProvider.h"
#include "quil/finishing/provider-page/FinishingDetails.h"
#include "quil/finishing/provider-page/FinishingPackages.h"
#include "quil/instalments/package-details/PackageDetials.h"
#include "quil/instalments/plans/InstallmentValuesType.h"
#include "quil/medical/providers/CatMedicalProvider.h"
#include "quil/wedding/package-details/WeddingPackagesDetails.h"
#include "quil/wedding/provider-page/WeddingPackages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// One amount of each kind the rule takes, beside a plain number it leaves alone.
struct AmountProbe {
    double money = 0;
    std::int64_t months = 0;
    std::optional<double> rate;
    double plain = 0;

    static const FieldTable<AmountProbe>& fields() {
        static const auto table = FieldTable<AmountProbe>()
                                      .amount("money", &AmountProbe::money)
                                      .amount("months", &AmountProbe::months)
                                      .amount("rate", &AmountProbe::rate)
                                      .field("plain", &AmountProbe::plain);
        return table;
    }
};

namespace {

template <typename Record>
std::optional<Record> decoded(const std::string& json) {
    std::string error;
    return JsonCoding::decode<Record>(json, error);
}

double valueOr(const std::optional<double>& value, double absent) { return value.value_or(absent); }

struct AmountCase {
    const char* what;
    std::string json;
    // The record's amounts, then one member that is not an amount; nothing when it did not decode.
    std::function<std::optional<std::vector<double>>(const std::string&)> read;
    std::optional<std::vector<double>> expected;
};

template <typename Record, typename Read>
std::function<std::optional<std::vector<double>>(const std::string&)> reader(Read read) {
    return [read](const std::string& json) -> std::optional<std::vector<double>> {
        auto record = decoded<Record>(json);
        if (!record) return std::nullopt;
        return read(*record);
    };
}

TEST(ServerAmounts, BelowZeroReadsAsZeroAndEverythingElseAsSent) {
    const auto probe = reader<AmountProbe>([](const AmountProbe& p) {
        return std::vector<double>{p.money, double(p.months), valueOr(p.rate, -99), p.plain};
    });
    const auto plan = reader<InstallmentValuesType>([](const InstallmentValuesType& p) {
        return std::vector<double>{double(p.numberOfMonths), double(p.adminFeesMonths), p.adminFeesMaxAmount,
                                   p.interestPerMonth, p.adminfeesPercentage, double(p.id)};
    });
    const std::string negativePlan = R"({"id": -3, "adminFeesEquation": 1, "numberOfMonths": -12, "adminFeesMonths": -6,
        "adminFeesMaxAmount": -50000, "interestPerMonth": -0.015, "adminfeesPercentage": -0.02})";
    const std::string positivePlan = R"({"id": 3, "adminFeesEquation": 2, "numberOfMonths": 12, "adminFeesMonths": 6,
        "adminFeesMaxAmount": 50000, "interestPerMonth": 0.015, "adminfeesPercentage": 0.02})";
    const AmountCase cases[] = {
        {"negative amounts, a negative plain number", R"({"money": -100000, "months": -1, "rate": -0.5, "plain": -7})",
         probe, std::vector<double>{0, 0, 0, -7}},
        {"positive amounts stay", R"({"money": 100000.5, "months": 24, "rate": 0.5, "plain": 7})", probe,
         std::vector<double>{100000.5, 24, 0.5, 7}},
        {"an absent optional amount stays absent", R"({"money": 1, "months": 1, "plain": 0})", probe,
         std::vector<double>{1, 1, -99, 0}},
        {"a wrong type still fails the record", R"({"money": "-1", "months": 1, "plain": 0})", probe, std::nullopt},
        {"a fractional month count still fails", R"({"money": 1, "months": -1.5, "plain": 0})", probe, std::nullopt},
        {"plan: months, fee months, fee cap, interest, fee rate; the id as sent", negativePlan, plan,
         std::vector<double>{0, 0, 0, 0, 0, -3}},
        {"plan as sent", positivePlan, plan, std::vector<double>{12, 6, 50000, 0.015, 0.02, 3}},
        {"wedding package price", R"({"id": "p", "title": "Gold", "price": -100000})",
         reader<WeddingPackages>([](const WeddingPackages& p) { return std::vector<double>{p.price}; }),
         std::vector<double>{0}},
        {"wedding package details price",
         R"({"price": -100000, "images": []})",
         reader<WeddingPackagesDetails>(
             [](const WeddingPackagesDetails& p) { return std::vector<double>{valueOr(p.price, -99)}; }),
         std::vector<double>{0}},
        {"finishing package cost per metre", R"({"id": "f", "name": "Walls", "pricePerMeter": -250, "pricingType": "m"})",
         reader<FinishingPackages>(
             [](const FinishingPackages& p) { return std::vector<double>{valueOr(p.pricePerMeter, -99)}; }),
         std::vector<double>{0}},
        {"finishing card: cost per metre; the rating as sent", R"({"pricePerMeter": -250, "rating": -2})",
         reader<FinishingProvider>([](const FinishingProvider& p) {
             return std::vector<double>{valueOr(p.pricePerMeter, -99), valueOr(p.rating, -99)};
         }),
         std::vector<double>{0, -2}},
        {"instalment package cost per metre",
         R"({"pricePerMeter": -9833, "pricingType": "m", "packageCategories": []})",
         reader<PackageDetials>([](const PackageDetials& p) { return std::vector<double>{p.pricePerMeter}; }),
         std::vector<double>{0}},
        {"medical provider: start from, most months; the rate as sent",
         R"({"startFrom": -100000, "id": "m", "maxMonth": -1, "rate": -1})",
         reader<CatMedicalProvider>([](const CatMedicalProvider& p) {
             return std::vector<double>{p.startFrom, double(p.maxMonth.value_or(-99)), valueOr(p.rate, -99)};
         }),
         std::vector<double>{0, 0, -1}},
    };
    for (const auto& c : cases) {
        const auto read = c.read(c.json);
        EXPECT_EQ(read, c.expected) << c.what;
    }
}

TEST(ServerAmounts, MinusZeroReadsAsPlainZero) {
    const auto record = decoded<AmountProbe>(R"({"money": -0.0, "months": 0, "rate": -0.0, "plain": 0})");
    ASSERT_TRUE(record);
    EXPECT_FALSE(std::signbit(record->money)) << "it would print as \"-0\"";
    EXPECT_FALSE(std::signbit(*record->rate));
}

}  // namespace
}  // namespace quil
