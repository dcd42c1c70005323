/*
 * Checks how JsonCoding decodes and encodes the medical provider page, the operations page and the
 * provider suggestions. A reply decodes only when every item's members have the expected kind;
 * whole-number members reject fractions and one bad item fails the whole reply. The builders
 * produce reply text: providers and operations wrap items in a status-true envelope, provider
 * appends members to a minimal item, and operation starts from a complete valid operation and
 * swaps one piece of text.
 */
#include "quil/core/json/JsonCoding.h"
#include "quil/medical/operations/SubCategoryModel.h"
#include "quil/medical/providers/CatMedicalProviderModel.h"
#include "quil/medical/providers/SearchMedicalProviderListModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quil {
namespace {

// The error text is dropped; only whether a value came back matters.
template <typename T>
bool decodes(const std::string& text) {
    std::string error;
    return JsonCoding::decode<T>(text, error).has_value();
}

std::string providers(const std::string& provider) { return R"({"status": true, "data": [)" + provider + "]}"; }
// Appended members must start with a comma, since they follow the id member.
std::string provider(const std::string& members) { return providers(R"({"startFrom": 1500, "id": "d1")" + members + "}"); }

std::string operations(const std::string& operation) { return R"({"status": true, "data": [)" + operation + "]}"; }
constexpr const char* owner = R"({"id": "o1", "imageUrl": "a.png", "name": "Nile", "type": 2})";
// An empty replacing text keeps the full operation; any other must occur in the built text, or
// find returns npos and replace throws std::out_of_range.
std::string operation(const std::string& replacing, const std::string& with) {
    std::string members = std::string(R"({"id": "op1", "operationName": "LASIK", "categoryName": "Eyes", "rate": 4,)") +
                          R"( "startFrom": 1500, "details": "d", "isFavourite": true, "owner": )" + owner + "}";
    if (!replacing.empty()) members.replace(members.find(replacing), replacing.size(), with);
    return operations(members);
}

struct DecodingCase {
    const char* what;
    // A function pointer, so one table covers all three models.
    bool (*decodes)(const std::string&);
    std::string json;
    bool succeeds;
};

// status must be a bool and data present and non-null; totalPages, type, maxMonth, subCategoryId
// and an operation's rate must be whole numbers, while a provider's rate and both startFrom
// members may be fractional. Ids are strings, member names are case-sensitive, unknown members are
// ignored and null optional members are accepted.
TEST(MedicalRecordsTests, RepliesDecodeWholeOrFail) {
    const auto medical = decodes<CatMedicalProviderModel>;
    const auto ops = decodes<medical::SubCategoryModel>;
    const auto suggestions = decodes<SearchMedicalProviderListModel>;
    const DecodingCase cases[] = {
        {"empty page without paging", medical, R"({"status": true, "data": []})", true},
        {"paging members null, unknown members", medical,
         R"({"status": true, "totalRecords": null, "totalPages": null, "message": "ok", "data": []})", true},
        {"data missing", medical, R"({"status": true})", false},
        {"data null", medical, R"({"status": true, "data": null})", false},
        {"status as 1", medical, R"({"status": 1, "data": []})", false},
        {"fractional total pages", medical, R"({"status": true, "totalPages": 2.5, "data": []})", false},
        {"only startFrom and id", medical, provider(""), true},
        {"every member, whole rate", medical,
         provider(R"(, "name": "Dr. A", "image": "a.png", "rate": 4, "providerType": "Dentist", "type": 2,
                  "maxMonth": 12)"),
         true},
        {"fractional rate", medical, provider(R"(, "rate": 4.5)"), true},
        {"fractional startFrom", medical, providers(R"({"startFrom": 12500.4, "id": "d1"})"), true},
        {"type 3 and null members", medical, provider(R"(, "type": 3, "name": null, "rate": null)"), true},
        {"fractional type", medical, provider(R"(, "type": 1.5)"), false},
        {"fractional maxMonth", medical, provider(R"(, "maxMonth": 6.5)"), false},
        {"numeric id", medical, providers(R"({"startFrom": 1500, "id": 42})"), false},
        {"no startFrom", medical, providers(R"({"id": "d1"})"), false},
        {"startFrom in capitals", medical, providers(R"({"StartFrom": 1500, "id": "d1"})"), false},
        {"startFrom as text", medical, providers(R"({"startFrom": "1500", "id": "d1"})"), false},
        {"name as number", medical, provider(R"(, "name": 7)"), false},
        {"one good and one bad provider", medical, providers(R"({"startFrom": 1, "id": "a"}, {"startFrom": 1})"),
         false},
        {"full operation", ops, operation("", ""), true},
        {"operation startFrom whole", ops, operation(R"("startFrom": 1500)", R"("startFrom": 1500.75)"), true},
        {"operation without details", ops, operation(R"( "details": "d",)", ""), false},
        {"fractional operation rate", ops, operation(R"("rate": 4)", R"("rate": 4.5)"), false},
        {"string favourite", ops, operation(R"("isFavourite": true)", R"("isFavourite": "true")"), false},
        {"favourite as 0", ops, operation(R"("isFavourite": true)", R"("isFavourite": 0)"), false},
        {"owner null", ops, operation(owner, "null"), false},
        {"owner missing", ops, operation(std::string(R"(, "owner": )") + owner, ""), false},
        {"owner without type", ops, operation(R"(, "type": 2})", "}"), false},
        {"owner type fractional", ops, operation(R"("type": 2})", R"("type": 2.5})"), false},
        {"numeric operation id", ops, operation(R"("id": "op1")", R"("id": 1)"), false},
        {"operations data missing", ops, R"({"status": true, "totalPages": 1})", false},
        {"operations empty page", ops, R"({"status": true, "data": []})", true},
        {"suggestions", suggestions, R"({"status": true, "data": [{"id": "1", "name": "Nile", "type": 2}]})", true},
        {"suggestion without type", suggestions, R"({"status": true, "data": [{"id": "1", "name": "Nile"}]})", false},
        {"suggestion sub-category fractional", suggestions,
         R"({"status": true, "data": [{"id": "1", "name": "N", "type": 1, "subCategoryId": 1.5}]})", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.decodes(c.json), c.succeeds) << c.what;
}

// A whole rate reads back as 4.0, while a null type and a missing name both end up absent.
TEST(MedicalRecordsTests, NumbersKeepTheirKindAndAbsentMembersStayAbsent) {
    std::string error;
    const auto page = JsonCoding::decode<CatMedicalProviderModel>(
        providers(R"({"startFrom": 1500, "id": "d1", "rate": 4}, {"startFrom": 2.5, "id": "d2", "type": null})"),
        error);
    ASSERT_TRUE(page) << error;
    EXPECT_FALSE(page->totalPages.has_value());
    ASSERT_EQ(page->data.size(), 2u);
    EXPECT_EQ(page->data[0].startFrom, 1500.0);
    EXPECT_EQ(page->data[0].rate, 4.0);
    EXPECT_EQ(page->data[1].id, "d2");
    EXPECT_FALSE(page->data[1].type.has_value());
    EXPECT_FALSE(page->data[1].name.has_value());
}

// startFrom is written as 1500.0 and absent optional members are left out, while the envelope
// always writes data, even when it is empty.
TEST(MedicalRecordsTests, EncodingLeavesAbsentMembersOut) {
    CatMedicalProvider bare;
    bare.startFrom = 1500;
    bare.id = "d1";
    EXPECT_EQ(JsonCoding::encode(bare), R"({"startFrom":1500.0,"id":"d1"})");
    CatMedicalProviderModel envelope;
    envelope.status = true;
    EXPECT_EQ(JsonCoding::encode(envelope), R"({"data":[],"status":true})");
}

}  // namespace
}  // namespace quil
