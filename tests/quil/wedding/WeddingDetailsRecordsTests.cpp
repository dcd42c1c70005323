/*
 * Checks how the provider-details and package-details replies decode. Any member of the wrong type
 * or out of range fails the whole reply, while a member that is missing, or null where that is
 * allowed, stays absent. A table of JSON cases, each with its expected outcome, runs through
 * `decode`. One reply is also encoded again, to show that absent members are left out of the
 * output.
 */
#include "quil/core/json/JsonCoding.h"
#include "quil/wedding/package-details/WeddingPackagesModel.h"
#include "quil/wedding/provider-page/WeddingDetialsModel.h"

#include "tests/support/RecordDecoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

// Wraps the given members in a successful reply's `data` object, so each case writes only the part
// it tests.
std::string detailsReply(const std::string& members) { return R"({"status": true, "data": {)" + members + "}}"; }
std::string package(const std::string& members) {
    // Builds one package with id, title and price, then appends the given members; these must
    // begin with a comma.
    return detailsReply(R"("packages": [{"id": "p1", "title": "Silver", "price": 1500)" + members + "}]");
}

struct Case {
    const char* what;
    std::string json;
    // Whether `decode` should give a value for `json`.
    bool decodes;
};

TEST(WeddingDetailsRecords, OneBadMemberAnywhereFailsTheWholeProviderReply) {
    const std::vector<Case> cases = {
        {"data missing", R"({"status": true})", true},
        {"data null", R"({"status": true, "data": null})", true},
        {"an empty provider", detailsReply(""), true},
        {"status missing", R"({"data": {}})", false},
        {"status null", R"({"status": null})", false},
        {"status as text", R"({"status": "true"})", false},
        {"every member and unknown ones", detailsReply(R"("id": "wed-1", "name": "N", "logoUrl": "l.png", "about": "A",
            "rating": 4, "type": 2, "branches": [{"id": "b", "name": "B"}, {}],
            "contacts": [{"value": "0100", "type": 6}], "packages": [{"id": "p", "title": "T", "subtitle": null,
            "price": 10.5, "isFavourite": true}], "images": [], "isFavourite": false)"),
         true},
        {"a fractional rating", detailsReply(R"("rating": 4.5)"), false},
        {"a rating as text", detailsReply(R"("rating": "4")"), false},
        {"type 0", detailsReply(R"("type": 0)"), false},
        {"type 4", detailsReply(R"("type": 4)"), false},
        {"a type as text", detailsReply(R"("type": "1")"), false},
        {"a numeric provider id", detailsReply(R"("id": 123)"), false},
        {"a contact of type 7", detailsReply(R"("contacts": [{"value": "x", "type": 7}])"), false},
        {"a contact without value", detailsReply(R"("contacts": [{"type": 5}])"), false},
        {"a branch url that is not text", detailsReply(R"("branches": [{"url": 1}])"), false},
        {"an image that is not text", detailsReply(R"("images": ["a.png", 3])"), false},
        {"images not a list", detailsReply(R"("images": "a.png")"), false},
        {"a package without subtitle", package(""), true},
        {"a package without price", detailsReply(R"("packages": [{"id": "p1", "title": "Silver"}])"), false},
        {"a package without title", detailsReply(R"("packages": [{"id": "p1", "price": 1}])"), false},
        {"a package without id", detailsReply(R"("packages": [{"title": "Silver", "price": 1}])"), false},
        {"a package with a null price", detailsReply(R"("packages": [{"id": "p1", "title": "S", "price": null}])"), false},
        {"a package with a numeric id", detailsReply(R"("packages": [{"id": 1, "title": "S", "price": 1}])"), false},
        {"a package price as text", detailsReply(R"("packages": [{"id": "p1", "title": "S", "price": "1"}])"), false},
        {"a subtitle that is not text", package(R"(, "subtitle": 5)"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decode<WeddingDetialsModel>(c.json).has_value(), c.decodes) << c.what;
    }
}

TEST(WeddingDetailsRecords, AbsentMembersStayAbsentAndPresentOnesKeepTheirValues) {
    const auto empty = decode<WeddingDetialsModel>(detailsReply(""));
    ASSERT_TRUE(empty && empty->data);
    const WeddingDetails& none = *empty->data;
    // An empty `data` object leaves every member absent.
    EXPECT_FALSE(none.id || none.name || none.logoUrl || none.about || none.rating || none.type || none.branches ||
                 none.contacts || none.packages || none.images);

    const auto full = decode<WeddingDetialsModel>(detailsReply(R"("type": 2, "images": [], "packages": [{"id": "p",
        "title": "T", "subtitle": null, "price": 1500}, {"id": "q", "title": "U", "subtitle": "S", "price": 2.25}])"));
    ASSERT_TRUE(full && full->data);
    EXPECT_TRUE(full->status);
    // Type 2 decodes as `Product`.
    EXPECT_EQ(full->data->type, WeddingDetailsType::Product);
    EXPECT_EQ(full->data->images, std::vector<std::string>{}) << "an empty list is not an absent one";
    const auto& packages = *full->data->packages;
    // A whole-number price decodes as a double.
    EXPECT_EQ(packages[0].price, 1500.0);
    // A null subtitle stays absent.
    EXPECT_FALSE(packages[0].subtitle);
    EXPECT_EQ(packages[1].subtitle, "S");
    EXPECT_EQ(packages[1].price, 2.25);
}

TEST(WeddingDetailsRecords, OneBadMemberFailsThePackageDetailsReply) {
    const auto details = [](const std::string& members) { return R"({"status": true, "data": {)" + members + "}}"; };
    const std::vector<Case> cases = {
        {"data missing", R"({"status": true})", true},
        {"data null", R"({"status": true, "data": null})", true},
        {"an empty package", details(""), true},
        {"status missing", R"({"data": {}})", false},
        {"every member", details(R"("about": "A", "details": "a|b", "subtitle": "S", "type": 1, "id": "p",
            "title": "T", "price": 2500, "images": ["x.png"], "extra": [1])"),
         true},
        {"type 2", details(R"("type": 2)"), true},
        {"type 4", details(R"("type": 4)"), false},
        {"a type as text", details(R"("type": "2")"), false},
        {"a price as text", details(R"("price": "2500")"), false},
        {"a numeric title", details(R"("title": 5)"), false},
        {"images not a list", details(R"("images": "x.png")"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decode<WeddingPackagesModel>(c.json).has_value(), c.decodes) << c.what;
    }
    const auto whole = decode<WeddingPackagesModel>(details(R"("price": 2500, "images": [], "type": 2)"));
    ASSERT_TRUE(whole && whole->data);
    EXPECT_EQ(whole->data->price, 2500.0);
    EXPECT_EQ(whole->data->images, std::vector<std::string>{});
    // `status` is written after `data`, and the price 2500 is written as 2500.0.
    EXPECT_EQ(JsonCoding::encode(*whole), R"({"data":{"type":2,"price":2500.0,"images":[]},"status":true})")
        << "absent members are left out";
}

}  // namespace
}  // namespace quil
