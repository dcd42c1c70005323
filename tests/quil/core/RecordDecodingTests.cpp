/*
 * Tests JsonCoding's decode and encode of records through their field tables. A decode yields
 * either the whole record or nothing plus an error message. Unknown members are ignored, a null
 * optional reads as absent, and a number must fit its field's type: text and Booleans are never
 * converted. CodingProbe supplies a field table for value kinds the shared records lack. Encoding
 * writes required fields and present optionals in table order and fails on values JSON cannot
 * carry, while error text names the failing path without quoting the input.
 */
#include "quil/core/APIError.h"
#include "quil/core/enums/QUILModulesEnum.h"
#include "quil/core/json/JsonCoding.h"
#include "quil/core/records/Areas.h"
#include "quil/core/records/Cities.h"
#include "quil/core/records/CitiesModel.h"
#include "quil/core/records/CommonModelIdName.h"
#include "quil/core/records/Governerate.h"
#include "quil/core/records/ServiceBranch.h"
#include "quil/core/records/ServiceContacts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// A record with the value types that the shared records lack: doubles, 32-bit integers, a
// Boolean, an unsigned integer and lists of enumerations and of records.
struct CodingProbe {
    // Every probe case supplies amount, so the field under test is the only thing that can make a
    // decode fail.
    double amount = 0;
    std::optional<int> small;
    std::optional<bool> flag;
    std::optional<std::uint16_t> port;
    std::optional<std::vector<QUILModulesEnum>> modules;
    std::optional<std::vector<ServiceBranch>> branches;

    // The table is built once, on the first call, and maps each JSON key to its member; encoding
    // follows this order, which is why the expected probe text reads amount, flag, modules.
    static const FieldTable<CodingProbe>& fields() {
        static const auto table = FieldTable<CodingProbe>()
                                      .field("amount", &CodingProbe::amount)
                                      .field("small", &CodingProbe::small)
                                      .field("flag", &CodingProbe::flag)
                                      .field("port", &CodingProbe::port)
                                      .field("modules", &CodingProbe::modules)
                                      .field("branches", &CodingProbe::branches);
        return table;
    }
};

namespace {

// Drops the error message so that a decode becomes pass or fail, letting cases for different
// record types share one function-pointer type.
template <typename T>
bool decodes(const std::string& text) {
    std::string error;
    return JsonCoding::decode<T>(text, error).has_value();
}

// One row of the table: a label for failure output, the decoder for the target type, the input
// text and the expected outcome.
struct DecodingCase {
    const char* what;
    bool (*decodes)(const std::string&);
    std::string json;
    bool succeeds;
};

// Outcomes the cases show: a number given where a string is expected fails, and so do 6 as text,
// 5.5 and true for the contact type. 6.0 counts as the integer 6, while 0 and 7 fall outside the
// accepted values. One bad element in a list fails the whole record, and an id past the signed
// 64-bit range (2^63 or 1e300) is refused.
TEST(RecordDecodingTests, StrictAllOrNothingRules) {
    const std::vector<DecodingCase> cases{
        {"empty branch", decodes<ServiceBranch>, "{}", true},
        {"full branch, unknown member ignored", decodes<ServiceBranch>,
         R"({"id":"1","name":"n","areaName":"a","url":"u","extra":{"deep":[1,2]}})", true},
        {"null optional is absent", decodes<ServiceBranch>, R"({"id":null})", true},
        {"branch id as number", decodes<ServiceBranch>, R"({"id":5})", false},
        {"branch as array", decodes<ServiceBranch>, "[]", false},
        {"contact Mobile", decodes<ServiceContacts>, R"({"value":"x","type":6})", true},
        {"contact type 6.0 is integral", decodes<ServiceContacts>, R"({"value":"x","type":6.0})", true},
        {"contact type 0", decodes<ServiceContacts>, R"({"value":"x","type":0})", false},
        {"contact type 7", decodes<ServiceContacts>, R"({"value":"x","type":7})", false},
        {"contact type as string of digits", decodes<ServiceContacts>, R"({"value":"x","type":"6"})", false},
        {"contact type fraction", decodes<ServiceContacts>, R"({"value":"x","type":5.5})", false},
        {"contact type Boolean", decodes<ServiceContacts>, R"({"value":"x","type":true})", false},
        {"contact without type", decodes<ServiceContacts>, R"({"value":"x"})", false},
        {"contact value null", decodes<ServiceContacts>, R"({"value":null,"type":1})", false},
        {"contact value number", decodes<ServiceContacts>, R"({"value":5,"type":1})", false},
        {"city without areas", decodes<Cities>, R"({"id":1,"name":"C"})", true},
        {"city areas null", decodes<Cities>, R"({"id":1,"name":"C","areas":null})", true},
        {"city with extra member", decodes<Cities>, R"({"id":1,"name":"C","zip":"x"})", true},
        {"city without name", decodes<Cities>, R"({"id":1})", false},
        {"city id string of digits", decodes<Cities>, R"({"id":"1","name":"C"})", false},
        {"city id fraction", decodes<Cities>, R"({"id":1.5,"name":"C"})", false},
        {"city id Boolean", decodes<Cities>, R"({"id":true,"name":"C"})", false},
        {"city id beyond 32 bits", decodes<Cities>, R"({"id":1099511627776,"name":"C"})", true},
        {"city id beyond 64 bits", decodes<Cities>, R"({"id":1e300,"name":"C"})", false},
        {"city id 2^63", decodes<Cities>, R"({"id":9223372036854775808,"name":"C"})", false},
        {"city with a bad area", decodes<Cities>, R"({"id":1,"name":"C","areas":[{"id":1,"name":"a"},{"id":"2","name":"b"}]})", false},
        {"city areas not a list", decodes<Cities>, R"({"id":1,"name":"C","areas":{}})", false},
        {"area without name2", decodes<Areas>, R"({"id":1,"name":"a"})", true},
        {"area id string of digits", decodes<Areas>, R"({"id":"1","name":"a"})", false},
        {"governerate without cities", decodes<Governerate>, R"({"id":1,"name":"g"})", false},
        {"governerate with cities", decodes<Governerate>, R"({"id":1,"name":"g","cities":[{"id":2,"name":"c"}]})", true},
        {"cities envelope", decodes<CitiesModel>, R"({"data":[],"status":true})", true},
        {"cities envelope status 1", decodes<CitiesModel>, R"({"data":[],"status":1})", false},
        {"cities envelope status text", decodes<CitiesModel>, R"({"data":[],"status":"true"})", false},
        {"cities envelope without data", decodes<CitiesModel>, R"({"status":true})", false},
        {"id-name both absent", decodes<CommonModelIdName>, "{}", true},
        {"api error", decodes<APIError>, R"({"code":3,"error":"e"})", true},
        {"api error without code", decodes<APIError>, R"({"error":"e"})", false},
        {"api error code as text", decodes<APIError>, R"({"code":"3","error":"e"})", false},
        {"api error list", decodes<std::vector<APIError>>, R"([{"code":1,"error":"a"},{"code":2,"error":"b"}])", true},
        {"api error list with a bad entry", decodes<std::vector<APIError>>, R"([{"code":1,"error":"a"},{"code":2}])", false},
        {"double takes an integer", decodes<CodingProbe>, R"({"amount":3})", true},
        {"double takes a fraction", decodes<CodingProbe>, R"({"amount":-0.25e-3})", true},
        {"double refuses text", decodes<CodingProbe>, R"({"amount":"3"})", false},
        {"int refuses beyond 32 bits", decodes<CodingProbe>, R"({"amount":1,"small":2147483648})", false},
        {"int takes its minimum", decodes<CodingProbe>, R"({"amount":1,"small":-2147483648})", true},
        {"Boolean refuses 1", decodes<CodingProbe>, R"({"amount":1,"flag":1})", false},
        {"Boolean refuses text", decodes<CodingProbe>, R"({"amount":1,"flag":"true"})", false},
        {"unsigned refuses negative", decodes<CodingProbe>, R"({"amount":1,"port":-1})", false},
        {"unsigned refuses beyond range", decodes<CodingProbe>, R"({"amount":1,"port":65536})", false},
        {"module list", decodes<CodingProbe>, R"({"amount":1,"modules":[1,4,2]})", true},
        {"module list with 5", decodes<CodingProbe>, R"({"amount":1,"modules":[1,5]})", false},
        {"branch list with a bad branch", decodes<CodingProbe>, R"({"amount":1,"branches":[{},{"url":1}]})", false},
        {"not JSON", decodes<CommonModelIdName>, "<html>", false},
        {"empty text", decodes<CommonModelIdName>, "", false},
        {"trailing garbage", decodes<CommonModelIdName>, "{} x", false},
        {"invalid UTF-8", decodes<ServiceBranch>, "{\"name\":\"\xff\"}", false},
        {"JSON null", decodes<CommonModelIdName>, "null", false},
    };
    // A mismatch prints the label and the input text, so a single failing row can be found in the
    // table.
    for (const auto& c : cases) EXPECT_EQ(c.decodes(c.json), c.succeeds) << c.what << ": " << c.json;
}

// Shows what a successful decode holds. Member order in the text does not matter, id 1099511627776
// (2^40) survives exactly, area id 3.0 arrives as 3, and the unsent name2 stays empty.
TEST(RecordDecodingTests, DecodedValuesAndAbsentOptionals) {
    std::string error;
    auto city = JsonCoding::decode<Cities>(
        R"({"name":"Cairo","id":1099511627776,"areas":[{"id":3.0,"name":"Zamalek"}]})", error);
    ASSERT_TRUE(city) << error;
    EXPECT_EQ(city->id, 1099511627776);
    EXPECT_EQ(city->name, "Cairo");
    ASSERT_TRUE(city->areas);
    ASSERT_EQ(city->areas->size(), 1u);
    EXPECT_EQ((*city->areas)[0].id, 3);
    EXPECT_FALSE((*city->areas)[0].name2);

    // An empty list stays distinct from an absent one: areas is set but holds no elements.
    auto empty = JsonCoding::decode<Cities>(R"({"id":1,"name":"C","areas":[]})", error);
    ASSERT_TRUE(empty && empty->areas);
    EXPECT_TRUE(empty->areas->empty());

    // The modules list keeps the text's order, so [4,1] becomes Cart then Services. A present
    // false stays set, unlike the absent small.
    auto probe = JsonCoding::decode<CodingProbe>(R"({"amount":0.1,"modules":[4,1],"flag":false})", error);
    ASSERT_TRUE(probe) << error;
    EXPECT_DOUBLE_EQ(probe->amount, 0.1);
    EXPECT_EQ(probe->modules, (std::vector<QUILModulesEnum>{QUILModulesEnum::Cart, QUILModulesEnum::Services}));
    EXPECT_EQ(probe->flag, false);
    EXPECT_FALSE(probe->small);
}

// Encoding leaves out empty optionals, writes present ones even when they are empty lists, and
// writes 1.0 for the double rather than 1.
TEST(RecordDecodingTests, EncodingWritesRequiredAndPresentFieldsInTableOrder) {
    struct EncodingCase {
        std::optional<std::string> encoded;
        std::string expected;
    };
    // Built positionally as id, name, areas; the area's empty name2 does not appear in the
    // expected text.
    Cities city{7, "C", std::vector<Areas>{Areas{1, "a", std::nullopt}}};
    const std::vector<EncodingCase> cases{
        {JsonCoding::encode(ServiceBranch{}), "{}"},
        {JsonCoding::encode(ServiceBranch{std::nullopt, "Main", std::nullopt, std::nullopt}), R"({"name":"Main"})"},
        {JsonCoding::encode(ServiceContacts{"0100", ContactType::Mobile}), R"({"value":"0100","type":6})"},
        {JsonCoding::encode(city), R"({"id":7,"name":"C","areas":[{"id":1,"name":"a"}]})"},
        {JsonCoding::encode(CitiesModel{{}, true}), R"({"data":[],"status":true})"},
        {JsonCoding::encode(CodingProbe{1.0, std::nullopt, true, std::nullopt, std::vector<QUILModulesEnum>{}, std::nullopt}),
         R"({"amount":1.0,"flag":true,"modules":[]})"},
    };
    // encode returns an optional string, so a failed encode would compare unequal to the expected
    // text instead of crashing.
    for (const auto& c : cases) EXPECT_EQ(c.encoded, c.expected);

    std::string error;
    // A round trip: decoding the encoded city and encoding the result again must give the same
    // text.
    auto again = JsonCoding::decode<Cities>(*JsonCoding::encode(city), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(JsonCoding::encode(*again), JsonCoding::encode(city));
}

// NaN, infinity and a string holding the invalid UTF-8 byte 0xFF each make encode return an empty
// optional.
TEST(RecordDecodingTests, ValuesJsonCannotCarryFailTheEncoding) {
    EXPECT_FALSE(JsonCoding::encode(CodingProbe{std::nan(""), {}, {}, {}, {}, {}}));
    EXPECT_FALSE(JsonCoding::encode(CodingProbe{std::numeric_limits<double>::infinity(), {}, {}, {}, {}, {}}));
    EXPECT_FALSE(JsonCoding::encode(ServiceBranch{std::string("\xff"), {}, {}, {}}));
}

// A type error in areas[1] is reported by its path, and the offending value never appears in the
// message; the same holds for broken syntax. A bad type value or a missing value member is
// reported by the member's name.
TEST(RecordDecodingTests, ErrorsNameThePathButNeverQuoteTheInput) {
    std::string error;
    EXPECT_FALSE(JsonCoding::decode<Cities>(
        R"({"id":1,"name":"C","areas":[{"id":1,"name":"a"},{"id":"SECRET-VALUE","name":"b"}]})", error));
    EXPECT_NE(error.find("areas[1].id"), std::string::npos) << error;
    EXPECT_EQ(error.find("SECRET-VALUE"), std::string::npos) << error;

    EXPECT_FALSE(JsonCoding::decode<Cities>(R"({"clientSecret":"SECRET-VALUE" oops)", error));
    EXPECT_EQ(error.find("SECRET-VALUE"), std::string::npos) << error;

    EXPECT_FALSE(JsonCoding::decode<ServiceContacts>(R"({"value":"x","type":9})", error));
    EXPECT_NE(error.find("type"), std::string::npos) << error;
    EXPECT_FALSE(JsonCoding::decode<ServiceContacts>(R"({"type":1})", error));
    EXPECT_NE(error.find("value"), std::string::npos) << error;
}

// Each text, including nesting 100000 levels deep, closers before openers and a 50 MiB name, must
// fail with a non-empty error.
TEST(RecordDecodingTests, HostileTextsEndInAFailureWithoutCrashing) {
    const std::size_t deep = 100000;
    const std::vector<std::string> texts{
        std::string(deep, '['),
        std::string(deep, '[') + std::string(deep, ']'),
        [&] {
            std::string text;
            for (std::size_t i = 0; i < deep; ++i) text += "{\"a\":";
            return text + "1" + std::string(deep, '}');
        }(),
        std::string(deep, ']') + std::string(deep, '['),
        "{\"name\":\"" + std::string(50u * 1024 * 1024, 'x') + "\"}",
    };
    for (const auto& text : texts) {
        std::string error;
        // Only the first 40 characters are printed, so a failure does not flood the log with
        // megabytes of input.
        EXPECT_FALSE(JsonCoding::decode<ServiceBranch>(text, error)) << text.substr(0, 40);
        EXPECT_FALSE(error.empty());
    }
}

// Brackets inside a string must not count as nesting, or 1000 of them would pass the depth limit.
// The name is 1000 '[' plus an escaped quote and '{', which is 1002 characters.
TEST(RecordDecodingTests, BracketsInsideStringsDoNotCountAsNesting) {
    std::string error;
    auto branch = JsonCoding::decode<ServiceBranch>(R"({"name":")" + std::string(1000, '[') + R"(\"{"})", error);
    ASSERT_TRUE(branch) << error;
    EXPECT_EQ(branch->name->size(), 1002u);
}

}  // namespace
}  // namespace quil
