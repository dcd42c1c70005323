/*
 * Tests how the car records decode and encode. A provider list page decodes all or nothing:
 * status, rating and locationCount must be present, rating must be a whole number and ids must be
 * text or null. A category page requires each category's carServiceProviders list. Filter choices
 * accept only their exact keys, and a brand encodes its members in a fixed order.
 */
#include "quil/car/filter/CarFilterModel.h"
#include "quil/car/home/CarProviderModel.h"
#include "quil/car/provider-list/CarProviderListModel.h"
#include "quil/core/json/JsonCoding.h"

#include "tests/support/RecordDecoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quil {
namespace {

struct DecodeCase {
    const char* what;
    const char* json;
    bool decodes;
};

TEST(CarRecords, AProviderPageDecodesAllOrNothing) {
    const std::vector<DecodeCase> cases = {
        {"only the status", R"({"status": true})", true},
        {"data null", R"({"status": true, "data": null, "totalPages": null})", true},
        {"a bare provider", R"({"status": true, "data": [{"rating": 0, "locationCount": 0}]})", true},
        {"extra members", R"({"status": true, "message": "x", "data": [{"rating": 1, "locationCount": 2, "x": []}]})", true},
        {"no status", R"({"data": []})", false},
        {"a provider without locationCount", R"({"status": true, "data": [{"rating": 1}]})", false},
        {"a fractional rating", R"({"status": true, "data": [{"rating": 4.5, "locationCount": 1}]})", false},
        {"a numeric id", R"({"status": true, "data": [{"rating": 1, "locationCount": 1, "id": 7}]})", false},
        {"totalPages as text", R"({"status": true, "totalPages": "3"})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decode<CarProviderListModel>(c.json).has_value(), c.decodes);
    }
    const auto page = decode<CarProviderListModel>(R"({"status": true, "totalPages": 3, "data": [{"rating": 2,
        "locationCount": 5, "id": null, "name": "A", "logoUrl": "l.png", "services": ["Tyres"]}]})");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->totalPages, 3);
    // totalRecords is absent from the reply, so it stays unset.
    EXPECT_EQ(page->totalRecords, std::nullopt);
    ASSERT_EQ(page->data->size(), 1u);
    EXPECT_EQ((*page->data)[0].id, std::nullopt);
    EXPECT_EQ((*page->data)[0].services, (std::vector<std::string>{"Tyres"}));
}

TEST(CarRecords, ACategoryPageCarriesEachCategorysProviders) {
    // Without carServiceProviders the whole category page fails. An empty list is enough to
    // decode.
    EXPECT_FALSE(decode<CarProviderModel>(R"({"status": true, "data": [{"id": 1, "name": "a"}]})"));
    const auto page = decode<CarProviderModel>(
        R"({"status": true, "data": [{"id": 1, "name": "a", "carServiceProviders": []}]})");
    ASSERT_TRUE(page);
    EXPECT_TRUE((*page->data)[0].carServiceProviders.empty());
}

TEST(CarRecords, FilterChoicesMatchTheirOwnKeys) {
    const std::vector<DecodeCase> cases = {
        {"data empty", R"({"status": true, "data": {}})", true},
        {"a brand", R"({"status": true, "data": {"brands": [{"name": "K", "id": 1, "logoURL": "k"}]}})", true},
        {"a brand with logoUrl", R"({"status": true, "data": {"brands": [{"name": "K", "id": 1, "logoUrl": "k"}]}})", false},
        {"a service", R"({"status": true, "data": {"categories": [{"name": "S", "id": 2}]}})", true},
        {"a city without areas", R"({"status": true, "data": {"cities": [{"name": "C", "id": 3}]}})", true},
        {"an area with a text id", R"({"status": true, "data": {"cities": [{"name": "C", "id": 3,
            "areas": [{"name": "A", "id": "4"}]}]}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decode<CarFilterModel>(c.json).has_value(), c.decodes);
    }
    CarBrand brand;
    brand.name = "K";
    brand.id = 1;
    brand.logoURL = "k";
    // Encoding keeps the members in the order name, id, logoURL, with no spaces.
    EXPECT_EQ(JsonCoding::encode(brand), R"({"name":"K","id":1,"logoURL":"k"})");
}

}  // namespace
}  // namespace quil
