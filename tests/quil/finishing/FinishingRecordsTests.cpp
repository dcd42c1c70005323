/*
 * Checks that the finishing reply records decode through JsonCoding all or nothing, and that a
 * decoded reply encodes back to the same text. A table pairs each JSON text with a decodes<T>
 * instantiation and the expected outcome. A second test reads the decoded values. A third
 * re-encodes a decoded categories reply and compares it with the input byte for byte. The helpers
 * home and list wrap entries in a reply envelope, so each case spells out only the part under
 * test.
 */
#include "quil/core/json/JsonCoding.h"
#include "quil/finishing/home/FinishingCategoriesModel.h"
#include "quil/finishing/provider-list/FinishingProvidersList.h"
#include "quil/finishing/provider-list/FinishingProvidersListModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quil {
namespace {

// Reduces a decode to pass or fail. The error text is dropped, so a failing row is identified by
// its `what` instead.
template <typename T>
bool decodes(const std::string& text) {
    std::string error;
    return JsonCoding::decode<T>(text, error).has_value();
}

std::string home(const std::string& categories) {
    // Wraps categories in a complete categories envelope, so a case can only fail through the
    // categories passed in. For example, home("") gives {"status": true, "totalPages": 1, "data":
    // []}.
    return R"({"status": true, "totalPages": 1, "data": [)" + categories + "]}";
}
// A category that decodes on its own, with one empty provider in its strip. Pairing it with a
// broken category shows that one bad element fails the whole reply.
constexpr const char* soundCategory = R"({"id": 1, "name": "Painting", "finshingProviders": [{}]})";
// The providers envelope, without any page counts, so a case exercises only the provider it
// passes.
std::string list(const std::string& provider) { return R"({"status": true, "data": [)" + provider + "]}"; }

// The decoder is a plain function pointer, so each row can target a different record type within
// one array.
struct DecodingCase {
    const char* what;
    bool (*decodes)(const std::string&);
    std::string json;
    bool succeeds;
};

TEST(FinishingRecordsTests, RepliesDecodeWholeOrFail) {
    const auto homeReply = decodes<FinishingCategoriesModel>;
    const auto listReply = decodes<FinishingProvidersListModel>;
    const auto bareList = decodes<FinishingProvidersList>;
    // The categories reply requires `data` and each "finshingProviders" strip, and neither may be
    // null; the strip is read only under that key. In the providers reply, `data` may be missing
    // or null, and unknown members are ignored. Ids, names, flags and counts must have the exact
    // JSON type. A whole number fits a double member, but a fractional number fails an integer
    // one.
    const DecodingCase cases[] = {
        {"categories with an empty list", homeReply, R"({"status": true, "data": []})", true},
        {"categories without a list", homeReply, R"({"status": true})", false},
        {"categories with a null list", homeReply, R"({"status": true, "data": null})", false},
        {"category with an empty strip", homeReply, home(R"({"id": 1, "name": "P", "finshingProviders": []})"), true},
        {"one category without a strip among sound ones", homeReply,
         home(std::string(soundCategory) + R"(, {"id": 2, "name": "F"})"), false},
        {"category with a null strip", homeReply, home(R"({"id": 1, "name": "P", "finshingProviders": null})"),
         false},
        {"category under the list's spelling", homeReply,
         home(R"({"id": 1, "name": "P", "finishingProviders": []})"), false},
        {"category id as text", homeReply, home(R"({"id": "1", "name": "P", "finshingProviders": []})"), false},
        {"category name null", homeReply, home(R"({"id": 1, "name": null, "finshingProviders": []})"), false},
        {"fractional total pages", homeReply, R"({"status": true, "data": [], "totalPages": 1.5})", false},
        {"status as text", homeReply, R"({"status": "true", "data": []})", false},
        {"provider with nothing", listReply, list("{}"), true},
        {"provider with null optionals", listReply, list(R"({"rating": null, "id": null, "logoUrl": null})"), true},
        {"whole rating and price", listReply, list(R"({"rating": 4, "pricePerMeter": 1500})"), true},
        {"provider id as number", listReply, list(R"({"id": 12})"), false},
        {"favourite as 1", listReply, list(R"({"isFavourite": 1})"), false},
        {"favourite as text", listReply, list(R"({"isFavourite": "true"})"), false},
        {"rating as text", listReply, list(R"({"rating": "4"})"), false},
        {"list with status only", listReply, R"({"status": true})", true},
        {"list with null data and unknown members", listReply, R"({"status": true, "data": null, "message": "ok"})",
         true},
        {"total pages as text", listReply, R"({"status": true, "totalPages": "3"})", false},
        {"fractional total records", listReply, R"({"status": true, "totalRecords": 2.5})", false},
        {"list without status", listReply, R"({"data": []})", false},
        {"one bad provider among sound ones", listReply, R"({"status": true, "data": [{}, {"name": 7}]})", false},
        {"bare list", bareList, R"({"finishingProviders": [{"id": "a"}]})", true},
        {"bare list without providers", bareList, R"({})", true},
    };
    // Streaming `what` into the failure message makes a failing row name itself.
    for (const auto& c : cases) EXPECT_EQ(c.decodes(c.json), c.succeeds) << c.what;
}

TEST(FinishingRecordsTests, NumbersWidenAndMissingMembersStayAbsent) {
    std::string error;
    const auto model = JsonCoding::decode<FinishingProvidersListModel>(
        R"({"status": true, "totalRecords": 25, "data": [{"rating": 4, "pricePerMeter": 2500.5, "id": "fin-1"}, {}]})",
        error);
    ASSERT_TRUE(model.has_value()) << error;
    // totalRecords, given as 25, reads back as 25, while totalPages is absent from the text and
    // stays empty rather than 0.
    EXPECT_EQ(model->totalRecords, 25);
    EXPECT_FALSE(model->totalPages.has_value());
    const auto& first = model->data->at(0);
    // The whole number 4 in the text is read into the double rating as 4.0.
    EXPECT_EQ(first.rating, 4.0);
    EXPECT_EQ(first.pricePerMeter, 2500.5);
    EXPECT_EQ(first.id, "fin-1");
    const auto& empty = model->data->at(1);
    // The second entry was an empty object, so every optional member must be unset. Any defaulted
    // value would make this true.
    EXPECT_FALSE(empty.rating || empty.pricePerMeter || empty.id || empty.name || empty.isFavourite ||
                 empty.logoUrl || empty.imageUrl || empty.pricingType || empty.categoryName);
}

TEST(FinishingRecordsTests, EncodingWritesTheSameMembersBackInOrder) {
    std::string error;
    const std::string reply =
        R"({"data":[{"finshingProviders":[{"rating":4.5,"id":"fin-1"}],"id":3,"name":"Plumbing"}],"status":true,"totalPages":2})";
    const auto model = JsonCoding::decode<FinishingCategoriesModel>(reply, error);
    ASSERT_TRUE(model.has_value()) << error;
    EXPECT_EQ(JsonCoding::encode(*model), reply);
}

}  // namespace
}  // namespace quil
