/*
 * Checks the SDK's enumerations through fromRaw, rawValue and toString. Integer-backed enums
 * number their cases from 1 in declared order, the header-field enum maps to exact header names,
 * and storyboards are registered by name at run time. expectCases walks a list of case names: it
 * converts each 1-based number to a case and back, compares the name, then confirms that 0, -1 and
 * one past the last case give no value. Other tests show that the same number means different
 * cases in different enums, that FromPage is used only by case and name, and that a registered
 * storyboard passes identifiers to its factory.
 */
#include "quil/core/APIConstants.h"
#include "quil/core/enums/AuthErrorEnum.h"
#include "quil/core/enums/BookingTypesEnum.h"
#include "quil/core/enums/ContactType.h"
#include "quil/core/enums/FromPage.h"
#include "quil/core/enums/InstallmentEquation.h"
#include "quil/core/enums/InstallmentLoockUpTypeEnum.h"
#include "quil/core/enums/MainCategoriesEnum.h"
#include "quil/core/enums/QUILModulesEnum.h"
#include "quil/core/enums/StoryboardsConstants.h"
#include "quil/core/enums/WeddingDetailsType.h"

#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

namespace quil {
namespace {

// Every case's name and raw value in declared order, and no case just outside the range.
template <typename E>
void expectCases(const std::vector<const char*>& names) {
    // Labels failures with the first case name so the enum under test can be identified. This
    // relies on names being non-empty, since front() is called.
    SCOPED_TRACE(names.front());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Raw values start at 1, so index 0 pairs with raw 1; for QUILModulesEnum, raw 4 is Cart.
        int raw = static_cast<int>(i) + 1;
        std::optional<E> value = fromRaw<E>(raw);
        ASSERT_TRUE(value.has_value()) << raw;
        EXPECT_EQ(rawValue(*value), raw);
        EXPECT_EQ(toString(*value), names[i]);
    }
    EXPECT_FALSE(fromRaw<E>(0).has_value());
    EXPECT_FALSE(fromRaw<E>(-1).has_value());
    // One past the last case, e.g. 5 for QUILModulesEnum, must give no value.
    EXPECT_FALSE(fromRaw<E>(static_cast<int>(names.size()) + 1).has_value());
}

TEST(EnumerationTests, CasesAndRawValuesRunFromOneInDeclaredOrder) {
    expectCases<QUILModulesEnum>({"Services", "FinancialProfile", "Favorite", "Cart"});
    expectCases<MainCategoriesEnum>({"Health", "Education", "Insurance", "GYM", "Wedding", "Others", "Car",
                                     "Finishing", "Travel", "BillPayment"});
    // Same names and order as MainCategoriesEnum, so the raw values also match, as checked again
    // below.
    expectCases<InstallmentLoockUpTypeEnum>({"Health", "Education", "Insurance", "GYM", "Wedding", "Others", "Car",
                                             "Finishing", "Travel", "BillPayment"});
    // BookingTypesEnum has its own order: Wedding is 4 here but 5 in the two category enums.
    expectCases<BookingTypesEnum>(
        {"Health", "Education", "Insurance", "Wedding", "Car", "Finishing", "Bill", "Travel", "Other"});
    expectCases<InstallmentEquation>({"equation1", "equation2"});
    expectCases<ContactType>({"Facebook", "Instagram", "Website", "Email", "Phone", "Mobile"});
    expectCases<WeddingDetailsType>({"Package", "Product", "NONE"});
    expectCases<AuthErrorEnum>({"SocialError", "NormalError", "NotVerfify", "DeletedUser", "DeactivatedUser",
                                "Emailalreadyused", "UsernameAlreadyUsed", "Phonealreadyused",
                                "SocialAccountAlreadyused"});
}

TEST(EnumerationTests, NumberingsDifferBetweenTypes) {
    // The same raw 4 is Wedding in BookingTypesEnum but GYM in MainCategoriesEnum, so a raw value
    // only has meaning within its own type.
    EXPECT_EQ(fromRaw<BookingTypesEnum>(4), BookingTypesEnum::Wedding);
    EXPECT_EQ(fromRaw<MainCategoriesEnum>(4), MainCategoriesEnum::GYM);
    EXPECT_EQ(rawValue(InstallmentLoockUpTypeEnum::Car), 7);
    EXPECT_EQ(rawValue(InstallmentLoockUpTypeEnum::Wedding), 5);
    EXPECT_EQ(rawValue(InstallmentLoockUpTypeEnum::Finishing), 8);
    // Building this set requires ContactType to be hashable. The duplicate Email collapses,
    // leaving 2.
    std::unordered_set<ContactType> hashed{ContactType::Email, ContactType::Email, ContactType::Phone};
    EXPECT_EQ(hashed.size(), 2u);
}

TEST(EnumerationTests, FromPageHasNoRawValueAndComparesByCase) {
    EXPECT_EQ(FromPage::Search, FromPage::Search);
    EXPECT_NE(FromPage::Search, FromPage::Filter);
    EXPECT_EQ(toString(FromPage::ViewAll), "ViewAll");
}

TEST(EnumerationTests, HeaderFieldNamesRoundTripExactly) {
    using Field = APIConstants::HttpHeaderField;
    // For this enum the raw values are the header names themselves.
    const std::vector<std::pair<Field, std::string>> table{
        {Field::AcceptLanguage, "Accept-Language"}, {Field::authorization, "Authorization"},
        {Field::userGuestID, "GuestId"},            {Field::AppVersion, "AppVersion"},
        {Field::SDKSecret, "SDK-Secret"},           {Field::UserAgent, "User-Agent"},
    };
    for (const auto& [field, name] : table) {
        EXPECT_EQ(rawValue(field), name);
        EXPECT_EQ(fromRaw<Field>(name), field);
    }
    // Matching is case-sensitive, and the empty name gives no case.
    EXPECT_FALSE(fromRaw<Field>("authorization").has_value());
    EXPECT_FALSE(fromRaw<Field>("").has_value());
}

TEST(EnumerationTests, StoryboardsAreTheHostsOwnNamesMatchedExactly) {
    // The storyboard registry is global, so it is emptied before and after the test to keep other
    // tests out of it.
    StoryboardsConstants::removeAllStoryboards();
    std::vector<std::string> asked;
    // The factory records each identifier it is given and returns an empty pointer, so every
    // lookup here yields nullptr.
    StoryboardsConstants::registerStoryboard("Main", [&asked](const std::string& identifier) {
        asked.push_back(identifier);
        return std::shared_ptr<UIViewController>();
    });
    ASSERT_TRUE(StoryboardsConstants::fromRaw("Main").has_value());
    EXPECT_FALSE(StoryboardsConstants::fromRaw("main").has_value());
    EXPECT_FALSE(StoryboardsConstants::fromRaw("Other").has_value());

    auto main = *StoryboardsConstants::fromRaw("Main");
    EXPECT_EQ(main.rawValue(), "Main");
    EXPECT_EQ(main, *StoryboardsConstants::fromRaw("Main"));
    // Goes through the registered factory with the identifier; this factory returns nothing.
    EXPECT_EQ(main.getViewControllerInstance("Unknown"), nullptr);
    main.getStoryboardInstance()("Known");
    // Both calls reached the same factory in order, which shows getStoryboardInstance hands back
    // the registered function.
    EXPECT_EQ(asked, (std::vector<std::string>{"Unknown", "Known"}));
    StoryboardsConstants::removeAllStoryboards();
}

}  // namespace
}  // namespace quil
