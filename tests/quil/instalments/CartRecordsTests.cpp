/*
 * Checks that decoding a cart reply into CartListModel through JsonCoding is strict and
 * all-or-nothing, that optional texts decode as absent when missing or null, and that encoding
 * writes only members that hold a value. The helpers wrap one item in an otherwise valid reply, so
 * each case differs from a good record in a single member.
 */
#include "quil/instalments/cart/CartListModel.h"

#include "quil/core/json/JsonCoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quil {
namespace {

// The error text is collected but not used, because these tests only check whether a model came
// back.
std::optional<CartListModel> decodeCart(const std::string& text) {
    std::string error;
    return JsonCoding::decode<CartListModel>(text, error);
}

// Wraps one item's JSON in a reply with status true and a one-element data array, so a case only
// has to vary the item.
std::string withItem(const std::string& item) { return R"({"status": true, "data": [)" + item + "]}"; }

// Lists the members every item needs besides "type". Cases splice it in after the type, so an item
// stays valid unless a case writes its own members.
const std::string required = R"("installmentMonths": 12, "monthlyInstallment": 1500, "cartUID": "c", "itemUID": "i")";

struct CartDecodeCase {
    const char* what;
    std::string reply;
    bool decodes;
};

// Types 1 and 9 are expected to decode while 0 and 10 are not, which bounds the accepted range. A
// single bad item, such as type 11 after a good one, is expected to fail the whole list.
TEST(CartRecordsTests, DecodesStrictlyAndAllOrNothing) {
    const std::vector<CartDecodeCase> cases = {
        {"empty cart", R"({"status": true, "data": []})", true},
        {"no data", R"({"status": true})", false},
        {"null data", R"({"status": true, "data": null})", false},
        {"data not an array", R"({"status": true, "data": {}})", false},
        {"type 1", withItem(R"({"type": 1, )" + required + "}"), true},
        {"type 9", withItem(R"({"type": 9, )" + required + "}"), true},
        {"type 0", withItem(R"({"type": 0, )" + required + "}"), false},
        {"type 10", withItem(R"({"type": 10, )" + required + "}"), false},
        {"months as text", withItem(R"({"type": 1, "installmentMonths": "12", "monthlyInstallment": 1,
                                      "cartUID": "c", "itemUID": "i"})"), false},
        {"fractional months", withItem(R"({"type": 1, "installmentMonths": 12.5, "monthlyInstallment": 1,
                                         "cartUID": "c", "itemUID": "i"})"), false},
        {"missing itemUID", withItem(R"({"type": 1, "installmentMonths": 12, "monthlyInstallment": 1,
                                       "cartUID": "c"})"), false},
        {"null cartUID", withItem(R"({"type": 1, "installmentMonths": 12, "monthlyInstallment": 1,
                                    "cartUID": null, "itemUID": "i"})"), false},
        {"one good and one bad item", R"({"status": true, "data": [{"type": 1, )" + required +
                                          R"(}, {"type": 11, )" + required + "}]}", false},
        {"unknown members are ignored", withItem(R"({"type": 4, "extra": [1, 2], )" + required + "}"), true},
    };
    for (const auto& c : cases) {
        // The case description is streamed into the failure message, so a failure names the reply
        // that misbehaved.
        EXPECT_EQ(decodeCart(c.reply).has_value(), c.decodes) << c.what;
    }
}

TEST(CartRecordsTests, OptionalTextsAreAbsentWhenMissingOrNull) {
    auto model = decodeCart(withItem(R"({"type": 5, "title": null, "subTitle": "s", )" + required + "}"));
    ASSERT_TRUE(model.has_value());
    ASSERT_EQ(model->data.size(), 1u);
    const Cart& item = model->data[0];
    EXPECT_FALSE(item.title.has_value());
    EXPECT_EQ(item.subTitle, std::optional<std::string>("s"));
    EXPECT_FALSE(item.imageUrl.has_value());
    EXPECT_FALSE(item.providerId.has_value());
    // The type 5 in the reply is expected to decode as BookingTypesEnum::Car.
    EXPECT_EQ(item.type, BookingTypesEnum::Car);
    EXPECT_EQ(item.installmentMonths, 12);
    EXPECT_EQ(item.monthlyInstallment, 1500);
}

TEST(CartRecordsTests, EncodesOnlyTheFieldsThatHoldAValue) {
    Cart item;
    item.type = BookingTypesEnum::Wedding;
    item.installmentMonths = 3;
    item.monthlyInstallment = -20;
    item.cartUID = "c";
    item.itemUID = "i";
    // Absent optionals are left out rather than written as null, and members come out in a fixed
    // order. A negative monthly amount encodes unchanged.
    EXPECT_EQ(JsonCoding::encode(item),
              std::optional<std::string>(
                  R"({"type":4,"installmentMonths":3,"monthlyInstallment":-20,"cartUID":"c","itemUID":"i"})"));
    item.title = "t";
    // In the wrapping model "data" is written before "status", and the title set just above now
    // leads the item's members.
    EXPECT_EQ(JsonCoding::encode(CartListModel{{item}, true}),
              std::optional<std::string>(R"({"data":[{"title":"t","type":4,"installmentMonths":3,)"
                                         R"("monthlyInstallment":-20,"cartUID":"c","itemUID":"i"}],"status":true})"));
}

}  // namespace
}  // namespace quil
