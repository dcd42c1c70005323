/*
 * Checks how CarDetailsModel and its nested records go through JsonCoding. Decoding is all or
 * nothing: one ill-typed member anywhere makes the whole reply fail. Optional members that are
 * missing or null stay absent, empty lists stay present but empty, and unknown members are
 * ignored. Encoding writes only the members that are present.
 */
#include "quil/car/provider-page/CarDetailsModel.h"
#include "quil/core/json/JsonCoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

// Returns nullopt when decoding fails and drops the error text.
std::optional<CarDetailsModel> decode(const std::string& text) {
    std::string error;
    return JsonCoding::decode<CarDetailsModel>(std::string_view(text), error);
}

// Wraps the given members in a reply with status true.
std::string withData(const std::string& members) { return R"({"status": true, "data": {)" + members + "}}"; }

TEST(CarDetailsRecords, OneBadMemberAnywhereFailsTheWholeReply) {
    struct Case {
        const char* what;
        std::string json;
        bool decodes;
    };
    // The cases require a non-null name on a brand group, and a contact with a text value and a
    // numeric type (5 is accepted, 0 and 7 are refused). The rating must be a whole number, ids
    // and services must be text, and data must be an object.
    const std::vector<Case> cases = {
        {"data missing", R"({"status": true})", true},
        {"data null", R"({"status": true, "data": null})", true},
        {"no status at all", R"({"data": {}})", true},
        {"every member", withData(R"("isVerified": true, "isFavourite": false, "rating": 4, "reviews": 12,
            "services": ["Tyres"], "branches": [{"id": "b1", "name": "N", "areaName": "A", "url": "https://m.example"}],
            "contacts": [{"value": "0100", "type": 5}], "brandTypes": [{"brands": ["Kia"], "id": 2, "name": "Korean"}],
            "id": "car-1", "name": "N", "logoUrl": "l.png", "imageUrl": "i.png", "about": "A", "categoryId": 1,
            "subCategoryId": 2, "unknown": [1, {"x": null}])"),
         true},
        {"nulls for optional members", withData(R"("rating": null, "branches": null, "about": null)"), true},
        {"a brand group with only a name", withData(R"("brandTypes": [{"name": "G"}])"), true},
        {"a branch with no members", withData(R"("branches": [{}])"), true},
        {"a brand group without a name", withData(R"("brandTypes": [{"brands": ["Kia"], "id": 2}])"), false},
        {"a brand group with a null name", withData(R"("brandTypes": [{"name": null}])"), false},
        {"a contact of type 7", withData(R"("contacts": [{"value": "x", "type": 7}])"), false},
        {"a contact of type 0", withData(R"("contacts": [{"value": "x", "type": 0}])"), false},
        {"a contact without value", withData(R"("contacts": [{"type": 5}])"), false},
        {"a contact type as text", withData(R"("contacts": [{"value": "x", "type": "5"}])"), false},
        {"a fractional rating", withData(R"("rating": 4.5)"), false},
        {"a rating as text", withData(R"("rating": "4")"), false},
        {"a numeric id", withData(R"("id": 7)"), false},
        {"services not a list", withData(R"("services": "Tyres")"), false},
        {"a service that is not text", withData(R"("services": ["Tyres", 3])"), false},
        {"a branch url that is not text", withData(R"("branches": [{"url": 1}])"), false},
        {"data a list", R"({"status": true, "data": []})", false},
        {"status as text", R"({"status": "true"})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decode(c.json).has_value(), c.decodes);
    }
}

TEST(CarDetailsRecords, AbsentStaysAbsentAndEmptyStaysEmpty) {
    // An empty data object decodes to CarDetails with every optional member absent.
    const auto empty = decode(withData(""));
    ASSERT_TRUE(empty && empty->data);
    const CarDetails& none = *empty->data;
    EXPECT_FALSE(none.rating || none.name || none.services || none.branches || none.contacts || none.brandTypes ||
                 none.id || none.logoUrl || none.about || none.isVerified || none.subCategoryId);

    // brandTypes appears twice in this body, and the checks below find the later value, one group.
    const auto lists = decode(withData(R"("branches": [], "contacts": [], "services": [], "brandTypes": [],
        "rating": 4, "id": "car-9", "brandTypes": [{"name": "G"}])"));
    ASSERT_TRUE(lists && lists->data);
    ASSERT_TRUE(lists->data->branches && lists->data->contacts);
    EXPECT_TRUE(lists->data->branches->empty());
    EXPECT_TRUE(lists->data->contacts->empty());
    // An empty services list stays present and compares equal to an empty vector.
    EXPECT_EQ(lists->data->services, std::vector<std::string>{});
    EXPECT_EQ(lists->data->rating, 4);
    EXPECT_EQ(lists->data->id, "car-9");
    ASSERT_EQ(lists->data->brandTypes->size(), 1u);
    EXPECT_FALSE((*lists->data->brandTypes)[0].brands);
    EXPECT_FALSE((*lists->data->brandTypes)[0].id);
}

TEST(CarDetailsRecords, EncodingLeavesAbsentMembersOut) {
    CarDetails details;
    details.name = "Nile";
    // Absent members are left out entirely rather than written as null.
    EXPECT_EQ(JsonCoding::encode(details), R"({"name":"Nile"})");
    BrandType group;
    group.name = "G";
    EXPECT_EQ(JsonCoding::encode(group), R"({"name":"G"})");
    group.brands = std::vector<std::string>{"Kia"};
    group.id = 3;
    // Once set, brands and id appear in the output before name.
    EXPECT_EQ(JsonCoding::encode(group), R"({"brands":["Kia"],"id":3,"name":"G"})");
    CarDetailsModel model;
    model.status = true;
    // With no data, the model encodes as status alone.
    EXPECT_EQ(JsonCoding::encode(model), R"({"status":true})");
}

}  // namespace
}  // namespace quil
