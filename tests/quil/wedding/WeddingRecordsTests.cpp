/*
 * Checks that replies decode as a whole or not at all: JsonCoding::decode gives no value when any
 * member breaks the model's rules, and an absent list stays apart from an empty one. Small
 * builders wrap a category, provider members or filter data in a reply, so each table case varies
 * only the part under test.
 */
#include "quil/core/json/JsonCoding.h"
#include "quil/wedding/filter/WeddingCity.h"
#include "quil/wedding/filter/WeddingFilterModel.h"
#include "quil/wedding/home/WeddingProviderModel.h"
#include "quil/wedding/provider-list/WeddingProviderListModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quil {
namespace {

// Drops the error text and reports only whether a value came back.
template <typename T>
bool decodes(const std::string& text) {
    std::string error;
    return JsonCoding::decode<T>(text, error).has_value();
}

// Left without its closing brace so list can append further members before closing the object.
constexpr const char* provider = R"({"rating": 4, "isFavourite": false, "locationCount": 2)";

std::string home(const std::string& category) {
    return R"({"status": true, "totalPages": 1, "data": [)" + category + "]}";
}
std::string list(const std::string& providerMembers) {
    return R"({"status": true, "data": [)" + std::string(provider) + providerMembers + "}]}";
}
std::string filter(const std::string& data) { return R"({"status": true, "data": )" + data + "}"; }

// A function pointer per case lets one table cover the three reply types.
struct DecodingCase {
    const char* what;
    bool (*decodes)(const std::string&);
    std::string json;
    bool succeeds;
};

// In these cases a provider id must be text and whole-number members refuse fractions. A null
// optional member and unknown members are accepted. A missing required member, such as a
// category's name or an area's name, fails the whole reply.
TEST(WeddingRecordsTests, RepliesDecodeWholeOrFail) {
    const auto homeReply = decodes<WeddingProviderModel>;
    const auto listReply = decodes<WeddingProviderListModel>;
    const auto filterReply = decodes<WeddingFilterModel>;
    const DecodingCase cases[] = {
        {"home without paging or data", homeReply, R"({"status": true})", true},
        {"category without featured providers", homeReply, home(R"({"categoryId": 1, "categoryName": "Halls"})"), true},
        {"featured providers null", homeReply,
         home(R"({"categoryId": 1, "categoryName": "Halls", "featuredWedding": null})"), true},
        {"category without name", homeReply, home(R"({"categoryId": 1})"), false},
        {"category id null", homeReply, home(R"({"categoryId": null, "categoryName": "Halls"})"), false},
        {"featured provider without branches", homeReply,
         home(R"({"categoryId": 1, "categoryName": "H", "featuredWedding": [{"rating": 1, "isFavourite": true}]})"),
         false},
        {"home without status", homeReply, R"({"data": []})", false},
        {"provider with id, name and logo absent", listReply, list(""), true},
        {"provider id as digits text", listReply, list(R"(, "id": "42")"), true},
        {"provider id as number", listReply, list(R"(, "id": 42)"), false},
        {"fractional rating", listReply, R"({"status": true, "data": [{"rating": 4.5, "isFavourite": false,
            "locationCount": 2}]})", false},
        {"fractional total pages", listReply, R"({"status": true, "totalPages": 2.5})", false},
        {"null total pages and unknown members", listReply,
         R"({"status": true, "totalPages": null, "message": "ok", "data": []})", true},
        {"filter without data", filterReply, R"({"status": true})", true},
        {"filter with empty data", filterReply, filter("{}"), true},
        {"sub-category id as text", filterReply, filter(R"({"categories": [{"id": "5", "name": "Halls"}]})"), false},
        {"sub-category id 5.5", filterReply, filter(R"({"categories": [{"id": 5.5, "name": "Halls"}]})"), false},
        {"provider name without name2", filterReply, filter(R"({"weddingProviderList": [{"name": "Royal"}]})"),
         false},
        {"city area without name", filterReply,
         filter(R"({"cities": [{"id": 1, "name": "Cairo", "areas": [{"id": 2}]}]})"), false},
        {"extra members of a category", filterReply,
         filter(R"({"categories": [{"id": 5, "name": "Halls", "icon": "x"}]})"), true},
    };
    // Each failing case names itself in the message.
    for (const auto& c : cases) EXPECT_EQ(c.decodes(c.json), c.succeeds) << c.what;
}

TEST(WeddingRecordsTests, AbsentAndEmptyListsStayApart) {
    std::string error;
    const auto absent = JsonCoding::decode<WeddingProviderModel>(
        home(R"({"categoryId": 4, "categoryName": "Dresses"})"), error);
    ASSERT_TRUE(absent) << error;
    // A category without featuredWedding keeps it absent, and a reply without totalRecords leaves
    // it absent.
    EXPECT_FALSE((*absent->data)[0].featuredWedding.has_value());
    EXPECT_FALSE(absent->totalRecords.has_value());
    const auto empty = JsonCoding::decode<WeddingProviderListModel>(R"({"status": true, "data": []})", error);
    ASSERT_TRUE(empty) << error;
    // An empty "data" array decodes as a present, empty list.
    ASSERT_TRUE(empty->data.has_value());
    EXPECT_TRUE(empty->data->empty());

    const auto lists = JsonCoding::decode<WeddingFilterModel>(
        filter(R"({"cities": [{"id": 7, "name": "Giza"}], "weddingProviderList": [{"name": "A", "name2": "B"}]})"),
        error);
    ASSERT_TRUE(lists) << error;
    // Filter data may omit categories, and a city without areas decodes, unlike the area without a
    // name in the table above.
    EXPECT_FALSE(lists->data->categories.has_value());
    EXPECT_EQ(lists->data->cities->at(0).id, 7);
    EXPECT_EQ(lists->data->weddingProviderList->at(0).name2, "B");
    // A city decodes on its own from just an id and a name.
    EXPECT_TRUE(decodes<WeddingCity>(R"({"id": 1, "name": "Cairo"})"));
}

}  // namespace
}  // namespace quil
