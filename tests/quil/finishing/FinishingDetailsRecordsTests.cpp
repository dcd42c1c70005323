/*
 * Tests JSON decoding and encoding of the details reply and the two booking records. `provider`
 * builds the members of a provider object from the required set with per-test changes, and `reply`
 * wraps them in a status, message and data envelope. The tests then check, through `decode`
 * returning an empty optional on failure, that a single wrong member anywhere rejects the whole
 * reply. They also check that values are kept as read, that absent members stay absent, and that
 * encoding leaves absent members out and reads back to the same text.
 */
#include "quil/core/json/JsonCoding.h"
#include "quil/finishing/provider-page/BookFinishing.h"
#include "quil/finishing/provider-page/CustomBookFinishing.h"
#include "quil/finishing/provider-page/FinishingDetailsModel.h"

#include "tests/support/RecordDecoding.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

// The members of a provider object: the required ones, changed by `changes` (a member mapped to
// nullopt is left out; one the required set lacks is added).
std::string provider(const std::map<std::string, std::optional<std::string>>& changes = {}) {
    // A `std::map` orders members by key, so the text is written in name order whatever order the
    // changes come in; a change replaces a member, adds one, or removes it when mapped to nullopt.
    std::map<std::string, std::optional<std::string>> members = {
        {"rating", "4.5"},        {"reviews", "10"},     {"productType", "0"},    {"isFavourite", "false"},
        {"pricingType", "\"m2\""}, {"categoryId", "3"}, {"subCategoryId", "9"}};
    for (const auto& [name, value] : changes) members[name] = value;
    std::string text;
    for (const auto& [name, value] : members)
        if (value) text += (text.empty() ? "\"" : ", \"") + name + "\": " + *value;
    return text;
}

std::string reply(const std::string& providerMembers) {
    return R"({"status": true, "message": "ok", "data": {)" + providerMembers + "}}";
}

// Optional members may be absent or null and unknown members are ignored. A wrong type, a value
// out of range or a missing required member fails the whole reply, including inside packages and
// contacts and in the envelope itself.
TEST(FinishingDetailsRecords, OneBadMemberAnywhereFailsTheWholeReply) {
    struct Case {
        const char* what;
        std::string json;
        bool decodes;
    };
    std::vector<Case> cases = {
        {"the required members alone", reply(provider()), true},
        {"every member", reply(provider({{"id", R"("fin-1")"}, {"name", R"("N")"}, {"logoUrl", R"("l.png")"},
            {"imageUrl", R"("i.png")"}, {"about", R"("A")"}, {"locations", R"(["Giza"])"}, {"images", R"(["a.png"])"},
            {"contacts", R"([{"value": "0100", "type": 6}])"}, {"branches", R"([{"name": "B"}])"},
            {"pricePerMeter", "2500.4"}, {"packageDtos", R"([{"id": "101", "name": "P", "pricingType": "m2"}])"},
            {"unknown", R"({"x": [null]})"}})),
         true},
        {"product type 1", reply(provider({{"productType", "1"}})), true},
        {"product type 2", reply(provider({{"productType", "2"}})), true},
        {"a whole-number rating", reply(provider({{"rating", "4"}})), true},
        {"null optional members", reply(provider({{"images", "null"}, {"pricePerMeter", "null"}, {"packageDtos", "null"}})), true},
        {"a package without subtitle and price",
         reply(provider({{"packageDtos", R"([{"id": "1", "name": "P", "pricingType": "m2"}])"}})), true},
        {"product type 3", reply(provider({{"productType", "3"}})), false},
        {"product type -1", reply(provider({{"productType", "-1"}})), false},
        {"product type as text", reply(provider({{"productType", R"("0")"}})), false},
        {"isFavourite as a number", reply(provider({{"isFavourite", "1"}})), false},
        {"rating as text", reply(provider({{"rating", R"("4")"}})), false},
        {"a null rating", reply(provider({{"rating", "null"}})), false},
        {"a fractional category", reply(provider({{"categoryId", "3.5"}})), false},
        {"a package without pricingType", reply(provider({{"packageDtos", R"([{"id": "1", "name": "P"}])"}})), false},
        {"a package without id", reply(provider({{"packageDtos", R"([{"name": "P", "pricingType": "m2"}])"}})), false},
        {"a package price as text",
         reply(provider({{"packageDtos", R"([{"id": "1", "name": "P", "pricingType": "m2", "pricePerMeter": "5"}])"}})),
         false},
        {"a contact of type 7", reply(provider({{"contacts", R"([{"value": "x", "type": 7}])"}})), false},
        {"a price as text", reply(provider({{"pricePerMeter", R"("2500")"}})), false},
        {"an image that is not text", reply(provider({{"images", R"(["a.png", 3])"}})), false},
        {"data null", R"({"status": true, "data": null})", false},
        {"no data", R"({"status": true})", false},
        {"no status", "{\"data\": {" + provider() + "}}", false},
        {"data a list", R"({"status": true, "data": []})", false},
    };
    // Leaving out each required member in turn adds seven more failing cases.
    for (const char* required : {"rating", "reviews", "productType", "isFavourite", "pricingType", "categoryId",
                                 "subCategoryId"})
        cases.push_back({required, reply(provider({{required, std::nullopt}})), false});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decode<FinishingDetailsModel>(c.json).has_value(), c.decodes);
    }
}

TEST(FinishingDetailsRecords, ValuesReadAsTheyAreAndAbsentStaysAbsent) {
    // Product type 2 decodes to the enum value None, a whole-number rating reads as 4.0, and an
    // empty image list stays present and empty rather than absent.
    const auto full = decode<FinishingDetailsModel>(reply(provider({{"productType", "2"}, {"rating", "4"},
        {"images", "[]"}, {"pricePerMeter", "2500.4"},
        {"packageDtos", R"([{"id": "7", "name": "P", "pricingType": "m2"}])"}})));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->data.productType, FinishingProductType::None);
    EXPECT_EQ(full->data.rating, 4.0);
    EXPECT_EQ(full->data.images, std::vector<std::string>{});
    EXPECT_EQ(full->data.pricePerMeter, 2500.4);
    ASSERT_EQ(full->data.packageDtos->size(), 1u);
    // A package without subtitle and price keeps both unset.
    EXPECT_FALSE((*full->data.packageDtos)[0].subtitle || (*full->data.packageDtos)[0].pricePerMeter);

    const auto bare = decode<FinishingDetailsModel>(reply(provider()));
    ASSERT_TRUE(bare);
    const FinishingDetails& none = bare->data;
    // With only the required members, every optional member of the decoded details is unset.
    EXPECT_FALSE(none.id || none.name || none.logoUrl || none.imageUrl || none.about || none.locations ||
                 none.images || none.contacts || none.branches || none.pricePerMeter || none.packageDtos);
    // The default product type has raw value 0, raw value 1 maps to Product, and 3 maps to no
    // value, which is why product type 3 fails to decode above.
    EXPECT_EQ(rawValue(none.productType), 0);
    EXPECT_EQ(fromRaw<FinishingProductType>(1), FinishingProductType::Product);
    EXPECT_FALSE(fromRaw<FinishingProductType>(3));
}

// Encoding writes only the members that are set, plus the required ones with their defaults.
// Double members such as rating and reviews are written with ".0" (4 as 4.0), while integer
// members such as categoryId and productType stay whole. Decoding that text and encoding it again
// gives the same string.
TEST(FinishingDetailsRecords, WritingLeavesAbsentMembersOutAndReadsBackTheSame) {
    FinishingDetails details;
    details.name = "Nile";
    details.productType = FinishingProductType::Product;
    details.pricingType = "m2";
    details.rating = 4;
    const auto text = JsonCoding::encode(details);
    EXPECT_EQ(text, R"({"name":"Nile","rating":4.0,"reviews":0.0,"productType":1,"isFavourite":false,)"
                    R"("pricingType":"m2","categoryId":0,"subCategoryId":0})");
    const auto again = decode<FinishingDetails>(*text);
    ASSERT_TRUE(again);
    EXPECT_EQ(JsonCoding::encode(*again), text);
}

// The key's letter case matters: BookFinishing expects monthlyInstallment and CustomBookFinishing
// expects MonthlyInstallment, so swapping the spellings fails. Every key is required and none may
// be null.
TEST(FinishingBookingRecords, EveryKeyIsRequiredAndSpeltExactly) {
    const std::string book = R"({"ProviderId": "fin-1", "InstallmentTypeId": 801, "DownPayment": 20000,
        "TotalCost": 100000.5, "PackageId": "101", "monthlyInstallment": 7000})";
    const std::string custom = R"({"FullName": "Mona", "PhoneNumber": "0100", "ProviderName": "Nile",
        "ProviderPhone": "0111", "AdditionalInfo": "", "TotalCost": 5e4, "MonthlyInstallment": 900,
        "InstallmentTypeId": 802, "CategoryId": 3, "DownPayment": 0})";
    struct Case {
        const char* what;
        bool book;  // else custom
        std::string json;
        bool decodes;
    };
    // Replaces the first occurrence of `from`; each case names text that occurs in its base
    // record.
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    const std::vector<Case> cases = {
        {"a booking", true, book, true},
        {"a custom booking with an empty text", false, custom, true},
        {"a booking spelling MonthlyInstallment", true, replaced(book, "monthlyInstallment", "MonthlyInstallment"), false},
        {"a custom booking spelling monthlyInstallment", false, replaced(custom, "MonthlyInstallment", "monthlyInstallment"), false},
        {"a null AdditionalInfo", false, replaced(custom, R"("AdditionalInfo": "")", R"("AdditionalInfo": null)"), false},
        {"a plan id as text", true, replaced(book, "801", "\"801\""), false},
        {"a fractional instalment", true, replaced(book, "7000", "7000.5"), false},
        {"a provider id as a number", true, replaced(book, "\"fin-1\"", "1"), false},
        {"not an object", true, "[]", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool decoded = c.book ? decode<BookFinishing>(c.json).has_value()
                                    : decode<CustomBookFinishing>(c.json).has_value();
        EXPECT_EQ(decoded, c.decodes);
    }

    // DownPayment 20000 reads as the double 20000.0 and is written back with ".0", while
    // monthlyInstallment stays the integer 7000.
    const auto read = decode<BookFinishing>(book);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->DownPayment, 20000.0);
    EXPECT_EQ(JsonCoding::encode(*read), R"({"ProviderId":"fin-1","InstallmentTypeId":801,"DownPayment":20000.0,)"
                                         R"("TotalCost":100000.5,"PackageId":"101","monthlyInstallment":7000})");
    const auto readCustom = decode<CustomBookFinishing>(custom);
    ASSERT_TRUE(readCustom);
    // In the custom booking, TotalCost 5e4 is written back as 50000.0, the empty AdditionalInfo is
    // kept, and every key keeps its spelling and order.
    EXPECT_EQ(JsonCoding::encode(*readCustom),
              R"({"FullName":"Mona","PhoneNumber":"0100","ProviderName":"Nile","ProviderPhone":"0111",)"
              R"("AdditionalInfo":"","TotalCost":50000.0,"MonthlyInstallment":900,"InstallmentTypeId":802,)"
              R"("CategoryId":3,"DownPayment":0.0})");
}

}  // namespace
}  // namespace quil
