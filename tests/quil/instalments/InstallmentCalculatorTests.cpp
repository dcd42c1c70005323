/*
 * Checks InstallmentCalculationsNEW, which turns a price, a down payment and a plan into a
 * monthly-instalment text and an admin-fee text, and SelectedPlanFee, which writes the fee for the
 * plan at a chosen row into a label. The expected texts are grouped with commas. The monthly
 * amount is raised to the next whole number, the fee is rounded half to even, and a division by
 * zero gives an empty text.
 */
#include "quil/instalments/plans/InstallmentCalculationsNEW.h"
#include "quil/instalments/plans/SelectedPlanFee.h"

#include "platform/uikit/UILabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

InstallmentValuesType plan(InstallmentEquation equation, std::int64_t months, std::int64_t feeMonths = 12,
                           double maxAmount = 50000, double interest = 0.015, double feeRate = 0.05) {
    return InstallmentValuesType{1, equation, months, feeMonths, maxAmount, interest, feeRate};
}

constexpr auto eq1 = InstallmentEquation::equation1;
constexpr auto eq2 = InstallmentEquation::equation2;

struct CalculatorCase {
    const char* what;
    double price;
    double downPayment;
    InstallmentValuesType plan;
    const char* monthly;
    const char* fee;
};

// The expected fee shows how the two equations differ. Under equation1, price 40000 is at or below
// the 50000 threshold, so the fee is 0.05 × 40000 = 2000. At 50000.01 the fee is charged on the
// financed 40000.01, which also gives 2000. With 24 months over 12 fee months it is 0.05 / 12 × 24
// × 80000 = 8000, and the monthly amount is 80000 × 1.36 / 24 = 4533.33, shown as 4534.
TEST(InstallmentCalculator, MonthlyInstalmentAndFeeTexts) {
    const std::vector<CalculatorCase> cases = {
        // 80000 * 1.18 / 12 = 7866.67 -> 7867; fee 0.05 / 12 * 12 * 80000.
        {"worked example, equation1 above the threshold", 100000, 20000, plan(eq1, 12), "7,867", "4,000"},
        {"worked example, equation2", 100000, 20000, plan(eq2, 12), "7,867", "4,000"},
        {"equation1 at or below the threshold charges the whole price", 40000, 8000, plan(eq1, 12), "3,147", "2,000"},
        {"equation1 exactly at the threshold charges the whole price", 50000, 10000, plan(eq1, 12), "3,934", "2,500"},
        {"equation1 just above the threshold charges the financed amount", 50000.01, 10000, plan(eq1, 12), "3,934",
         "2,000"},
        {"equation1 fee scales with months over fee months", 100000, 20000, plan(eq1, 24, 12), "4,534", "8,000"},
        {"no down payment: equation1 on the whole price", 100000, 0, plan(eq1, 12), "9,834", "5,000"},
        {"no down payment: equation2 on the whole price", 100000, 0, plan(eq2, 12), "9,834", "5,000"},
        {"a whole monthly amount is not raised", 80000, 0, plan(eq2, 10, 12, 0, 0, 0), "8,000", "0"},
        {"any fraction raises the monthly amount", 7866.0001, 0, plan(eq2, 1, 1, 0, 0, 0), "7,867", "0"},
        {"fee half rounds to even (down)", 2.5, 0, plan(eq2, 1, 1, 0, 0, 1), "3", "2"},
        {"fee half rounds to even (up)", 3.5, 0, plan(eq2, 1, 1, 0, 0, 1), "4", "4"},
        {"fee half with grouping", 1234.5, 0, plan(eq2, 1, 1, 0, 0, 1), "1,235", "1,234"},
        {"down payment above the price: negative, toward zero", 0, 1234.5, plan(eq2, 1, 1, 0, 0, 1), "-1,234",
         "-1,234"},
        {"millions grouped at every third digit", 1234567, 0, plan(eq2, 1, 1, 0, 0, 1), "1,234,567", "1,234,567"},
        {"large values", 1e15, 0, plan(eq2, 10, 12, 0, 0, 0.5), "100,000,000,000,000", "500,000,000,000,000"},
        // Division by zero shows nothing, never "inf" or "nan".
        {"0 months: infinite monthly, equation1 fee 0", 100000, 20000, plan(eq1, 0), "", "0"},
        {"0 months, price equal to the down payment: not a number", 20000, 20000, plan(eq2, 0), "", "0"},
        {"0 fee months under equation1", 100000, 20000, plan(eq1, 12, 0), "7,867", ""},
        {"0 months and 0 fee months under equation1", 100000, 20000, plan(eq1, 0, 0), "", ""},
        {"0 fee months do not matter to equation2", 100000, 20000, plan(eq2, 12, 0), "7,867", "4,000"},
    };
    // SCOPED_TRACE labels both expectations of a case, and each call uses its own freshly built
    // calculator.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(InstallmentCalculationsNEW(c.price, c.downPayment, c.plan).calculateInstallment(), c.monthly);
        EXPECT_EQ(InstallmentCalculationsNEW(c.price, c.downPayment, c.plan).applyAdminEquation(), c.fee);
    }
}

// adminFeesEquationOneCalc returns the raw double before rounding. For example, 1001 × 0.0015 / 1
// × 1 = 1.5015. With price 1000 at or below the threshold, the whole price is used: 0.01 / 12 × 6
// × 1000 = 5.
TEST(InstallmentCalculator, TheFirstFormulaIsPublicAndUnrounded) {
    EXPECT_DOUBLE_EQ(InstallmentCalculationsNEW(100000, 20000, plan(eq1, 12)).adminFeesEquationOneCalc(), 4000);
    EXPECT_DOUBLE_EQ(InstallmentCalculationsNEW(1000, 0, plan(eq1, 6, 12, 50000, 0, 0.01)).adminFeesEquationOneCalc(),
                     5);
    EXPECT_DOUBLE_EQ(InstallmentCalculationsNEW(1001, 0, plan(eq1, 1, 1, 0, 0, 0.0015)).adminFeesEquationOneCalc(),
                     1.5015);
}

// The second plan uses equation2 with rate 0.01, so its fee is 0.01 × 80000 = 800. When plans are
// missing or empty, or the row is out of range in either direction, the label must keep its
// earlier text.
TEST(SelectedPlanFee, FillsTheLabelOnlyWhenAPlanIsAtTheSelectedRow) {
    const std::vector<InstallmentValuesType> plans = {plan(eq1, 12), plan(eq2, 24, 12, 50000, 0.015, 0.01)};
    const struct {
        const char* what;
        std::optional<std::vector<InstallmentValuesType>> plans;
        int row;
        const char* shown;
    } cases[] = {
        {"first plan", plans, 0, "4,000"},
        {"second plan", plans, 1, "800"},
        {"plans not arrived yet", std::nullopt, 0, "before"},
        {"empty plan list", std::vector<InstallmentValuesType>{}, 0, "before"},
        {"row past the end", plans, 2, "before"},
        {"negative row", plans, -1, "before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto label = std::make_shared<UILabel>();
        label->setText("before");
        SelectedPlanFee::update(label, 100000, 20000, c.plans, c.row);
        EXPECT_EQ(label->text(), std::optional<std::string>(c.shown));
    }
    // text returns nullopt rather than an empty string when there are no plans, and update relies
    // on that to leave the label alone.
    EXPECT_EQ(SelectedPlanFee::text(100000, 20000, std::nullopt, 0), std::nullopt);
    // Passing a null label must not crash.
    SelectedPlanFee::update(nullptr, 100000, 20000, plans, 0);  // no label: nothing to do
}

}  // namespace
}  // namespace quil
