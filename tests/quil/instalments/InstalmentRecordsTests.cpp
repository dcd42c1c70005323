/*
 * Checks JSON decoding and encoding for instalment plan lists, wedding and finishing packages and
 * package details, using decode<T> from the test support and JsonCoding::encode. Decoding is
 * expected to be strict about member types and required members, to ignore unknown members, and to
 * fail a whole list on one bad element. Encoding leaves out absent optionals. planJSON builds a
 * valid plan with one member swapped or removed, so each case tests a single rule.
 */
#include "quil/finishing/provider-page/FinishingPackages.h"
#include "quil/instalments/package-details/PackageModel.h"
#include "quil/instalments/plans/InstallmentValuesModel.h"
#include "quil/wedding/provider-page/WeddingPackages.h"

#include "quil/core/json/JsonCoding.h"

#include "tests/support/RecordDecoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

struct DecodeCase {
    const char* what;
    std::string json;
    bool decodes;
};

template <typename T>
void expectDecoding(const std::vector<DecodeCase>& cases) {
    // Both the description and the JSON are printed on failure, because planJSON builds its text
    // at run time.
    for (const auto& c : cases) EXPECT_EQ(decode<T>(c.json).has_value(), c.decodes) << c.what << ": " << c.json;
}

// A plan with one member replaced (or removed, with an empty value).
std::string planJSON(const std::string& member = "", const std::string& value = "") {
    // Members are written in this listed order. A member name passed to planJSON that is not in
    // the list changes nothing.
    const std::vector<std::pair<std::string, std::string>> members = {
        {"id", "7"},           {"adminFeesEquation", "1"},   {"numberOfMonths", "12"},
        {"adminFeesMonths", "12"}, {"adminFeesMaxAmount", "5000"}, {"interestPerMonth", "0.015"},
        {"adminfeesPercentage", "0.05"}};
    std::string json = "{";
    for (const auto& [name, original] : members) {
        // Passing a member with an empty value leaves it out. For example, planJSON("id") gives
        // {"adminFeesEquation": 1, ...} with no id.
        const std::string& shown = name == member ? value : original;
        if (shown.empty()) continue;
        // json.size() > 1 means something follows the "{", so every member after the first gets a
        // leading ", ".
        json += (json.size() > 1 ? ", \"" : "\"") + name + "\": " + shown;
    }
    return json + "}";
}

std::string plansReply(const std::string& plans) { return R"({"status": true, "data": [)" + plans + "]}"; }

TEST(InstalmentPlanRecords, OneBadPlanFailsTheWholeReply) {
    // Unlike the cart, data may be missing or null, but status must be a boolean. Only equations 1
    // and 2 are accepted. The "0 months" case is two plans, one with 0 months and one with 0 fee
    // months, and both are accepted even though the calculator gives empty texts for them.
    expectDecoding<InstallmentValuesModel>({
        {"status only", R"({"status": true})", true},
        {"null data", R"({"status": true, "data": null})", true},
        {"empty list", R"({"status": true, "data": []})", true},
        {"no status", R"({"data": []})", false},
        {"status as text", R"({"status": "true", "data": []})", false},
        {"data not a list", R"({"status": true, "data": {}})", false},
        {"good plan", plansReply(planJSON()), true},
        {"equation 2", plansReply(planJSON("adminFeesEquation", "2")), true},
        {"equation 3", plansReply(planJSON("adminFeesEquation", "3")), false},
        {"equation 0", plansReply(planJSON("adminFeesEquation", "0")), false},
        {"missing fee rate", plansReply(planJSON("adminfeesPercentage")), false},
        {"integral number for a float", plansReply(planJSON("adminFeesMaxAmount", "5000")), true},
        {"fractional months", plansReply(planJSON("numberOfMonths", "12.5")), false},
        {"months as text", plansReply(planJSON("numberOfMonths", "\"12\"")), false},
        {"null interest", plansReply(planJSON("interestPerMonth", "null")), false},
        {"missing id", plansReply(planJSON("id")), false},
        {"0 months and 0 fee months", plansReply(planJSON("numberOfMonths", "0") + ", " + planJSON("adminFeesMonths", "0")),
         true},
        {"good plan then bad plan", plansReply(planJSON() + ", " + planJSON("adminFeesEquation", "3")), false},
    });
    // The fee rate is spelled "adminFeesPercentage" with a capital P here. The expected failure
    // shows that member names are matched case-sensitively, so the plan counts as missing its fee
    // rate.
    const std::string renamed = R"({"id": 1, "adminFeesEquation": 1, "numberOfMonths": 1, "adminFeesMonths": 1,
        "adminFeesMaxAmount": 1, "interestPerMonth": 0, "adminFeesPercentage": 0.05})";
    EXPECT_FALSE(decode<InstallmentValuesModel>(plansReply(renamed)).has_value());
}

// The second plan changes only its id and the third only its equation, so any reordering would
// show.
TEST(InstalmentPlanRecords, KeepsEveryValueAndTheServerOrder) {
    auto model = decode<InstallmentValuesModel>(
        plansReply(planJSON() + ", " + planJSON("id", "9") + ", " + planJSON("adminFeesEquation", "2")));
    ASSERT_TRUE(model && model->data);
    ASSERT_EQ(model->data->size(), 3u);
    const InstallmentValuesType& first = (*model->data)[0];
    EXPECT_EQ(first.id, 7);
    EXPECT_EQ(first.adminFeesEquation, InstallmentEquation::equation1);
    EXPECT_EQ(first.numberOfMonths, 12);
    EXPECT_EQ(first.adminFeesMonths, 12);
    // The integral 5000 in the JSON decodes into the floating maxAmount.
    EXPECT_EQ(first.adminFeesMaxAmount, 5000);
    EXPECT_EQ(first.interestPerMonth, 0.015);
    EXPECT_EQ(first.adminfeesPercentage, 0.05);
    EXPECT_EQ((*model->data)[1].id, 9);
    EXPECT_EQ((*model->data)[2].adminFeesEquation, InstallmentEquation::equation2);
}

TEST(InstalmentPlanRecords, EncodeEveryPlanMemberAndLeaveOutAnAbsentList) {
    // Aggregate order is id, equation, months, fee months, max amount, interest and fee rate,
    // matching the encoded member order below.
    InstallmentValuesType plan{3, InstallmentEquation::equation2, 6, 12, 1000.5, 0.01, 0.02};
    EXPECT_EQ(JsonCoding::encode(plan),
              std::optional<std::string>(R"({"id":3,"adminFeesEquation":2,"numberOfMonths":6,"adminFeesMonths":12,)"
                                         R"("adminFeesMaxAmount":1000.5,"interestPerMonth":0.01,"adminfeesPercentage":0.02})"));
    // A nullopt plan list is left out entirely while status stays.
    EXPECT_EQ(JsonCoding::encode(InstallmentValuesModel{std::nullopt, true}),
              std::optional<std::string>(R"({"status":true})"));
}

// The id must be text, the price a number (integral is accepted) and the subtitle a string, null
// or absent.
TEST(PackageRecords, WeddingPackagesNeedIdTitleAndPrice) {
    expectDecoding<WeddingPackages>({
        {"complete", R"({"id": "p1", "title": "Gold", "subtitle": "200 guests", "price": 1500.5})", true},
        {"integral price", R"({"id": "p1", "title": "Gold", "price": 1500})", true},
        {"null subtitle", R"({"id": "p1", "title": "Gold", "subtitle": null, "price": 1})", true},
        {"unknown member", R"({"id": "p1", "title": "Gold", "price": 1, "isFavourite": true})", true},
        {"numeric id", R"({"id": 123, "title": "Gold", "price": 1})", false},
        {"no title", R"({"id": "p1", "price": 1})", false},
        {"no price", R"({"id": "p1", "title": "Gold"})", false},
        {"price as text", R"({"id": "p1", "title": "Gold", "price": "1500"})", false},
        {"subtitle as a number", R"({"id": "p1", "title": "Gold", "subtitle": 2, "price": 1})", false},
    });
    auto package = decode<WeddingPackages>(R"({"id": "p1", "title": "Gold", "price": 1500})");
    ASSERT_TRUE(package);
    EXPECT_EQ(package->price, 1500.0);
    EXPECT_FALSE(package->subtitle);
    // The integral price is written back as 1500.0, so doubles are expected to encode with a
    // decimal part.
    EXPECT_EQ(JsonCoding::encode(*package), std::optional<std::string>(R"({"id":"p1","title":"Gold","price":1500.0})"));
}

// pricePerMeter and subtitle may be absent or null, while id, name and pricingType are required.
TEST(PackageRecords, FinishingPackagesNeedIdNameAndPricingType) {
    expectDecoding<FinishingPackages>({
        {"complete", R"({"id": "1", "name": "Classic", "subtitle": "s", "pricePerMeter": 1500, "pricingType": "m²"})",
         true},
        {"no subtitle or price", R"({"id": "1", "name": "Classic", "pricingType": "m²"})", true},
        {"null price", R"({"id": "1", "name": "Classic", "pricePerMeter": null, "pricingType": "m²"})", true},
        {"no id", R"({"name": "Classic", "pricingType": "m²"})", false},
        {"no name", R"({"id": "1", "pricingType": "m²"})", false},
        {"no pricing type", R"({"id": "1", "name": "Classic"})", false},
        {"price as text", R"({"id": "1", "name": "Classic", "pricePerMeter": "1500", "pricingType": "m²"})", false},
    });
    // Both optional members are absent, so the encoding holds only the three required ones.
    FinishingPackages package{"1", "Classic", std::nullopt, std::nullopt, "m²"};
    const auto encoded = JsonCoding::encode(package);
    EXPECT_EQ(encoded, std::optional<std::string>(R"({"id":"1","name":"Classic","pricingType":"m²"})"));
    // Decoding the encoded text again must give the same absent price and the same pricingType.
    auto again = decode<FinishingPackages>(*encoded);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->pricePerMeter);
    EXPECT_EQ(again->pricingType, "m²");
}

// Wraps a package object as the data member of a status-true reply.
std::string packageReply(const std::string& package) { return R"({"status": true, "data": )" + package + "}"; }

// Data must be a present object. Inside it, pricePerMeter, pricingType and packageCategories are
// required and must not be null. An empty category object is accepted, but category items must be
// text, so a list of items fails.
TEST(PackageRecords, PackageDetailsNeedPriceUnitAndCategories) {
    const std::string required = R"("pricePerMeter": 1500, "pricingType": "m²", "packageCategories": [])";
    expectDecoding<PackageModel>({
        {"only the required members", packageReply("{" + required + "}"), true},
        {"every member", packageReply(R"({"detials": "d", "id": "1", "name": "n", "subtitle": "s", )" + required + "}"),
         true},
        {"no data", R"({"status": true})", false},
        {"null data", R"({"status": true, "data": null})", false},
        {"no status", R"({"data": {)" + required + "}}", false},
        {"no price", packageReply(R"({"pricingType": "m²", "packageCategories": []})"), false},
        {"null price", packageReply(R"({"pricePerMeter": null, "pricingType": "m²", "packageCategories": []})"), false},
        {"price as text", packageReply(R"({"pricePerMeter": "1500", "pricingType": "m²", "packageCategories": []})"),
         false},
        {"no pricing type", packageReply(R"({"pricePerMeter": 1, "packageCategories": []})"), false},
        {"no categories", packageReply(R"({"pricePerMeter": 1, "pricingType": "m²"})"), false},
        {"null categories", packageReply(R"({"pricePerMeter": 1, "pricingType": "m²", "packageCategories": null})"),
         false},
        {"name as a number", packageReply(R"({"name": 5, )" + required + "}"), false},
        {"category of an empty object",
         packageReply(R"({"pricePerMeter": 1, "pricingType": "m²", "packageCategories": [{}]})"), true},
        {"category items as a list",
         packageReply(R"({"pricePerMeter": 1, "pricingType": "m²", "packageCategories": [{"items": ["a"]}]})"), false},
    });
    // A null items member and an empty category both decode with their members absent.
    auto model = decode<PackageModel>(packageReply(
        R"({"pricePerMeter": 1500, "pricingType": "m²", "packageCategories": [{"name": "Walls", "items": null}, {}]})"));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->data.pricePerMeter, 1500.0);
    EXPECT_FALSE(model->data.name);
    EXPECT_FALSE(model->data.detials);
    ASSERT_EQ(model->data.packageCategories.size(), 2u);
    EXPECT_EQ(model->data.packageCategories[0].name, std::optional<std::string>("Walls"));
    EXPECT_FALSE(model->data.packageCategories[0].items);
    EXPECT_FALSE(model->data.packageCategories[1].name);
    // Encoding a category drops absent members, so an empty category encodes as "{}".
    EXPECT_EQ(JsonCoding::encode(model->data.packageCategories[0]), std::optional<std::string>(R"({"name":"Walls"})"));
    EXPECT_EQ(JsonCoding::encode(model->data.packageCategories[1]), std::optional<std::string>("{}"));
}

}  // namespace
}  // namespace quil
