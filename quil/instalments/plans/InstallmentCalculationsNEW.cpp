/*
 * Computes one plan's monthly instalment and administration fee from a price and a down payment,
 * and formats each as grouped whole-number text.
 */
#include "quil/instalments/plans/InstallmentCalculationsNEW.h"

#include "quil/core/NumberText.h"

#include <cmath>
#include <utility>

namespace quil {

InstallmentCalculationsNEW::InstallmentCalculationsNEW(double operationPrice, double downPayment,
                                                       InstallmentValuesType installmentObj)
    : operationPrice(operationPrice), downPayment(downPayment), installmentObj(std::move(installmentObj)) {}

std::string InstallmentCalculationsNEW::calculateInstallment() {
    const double financed = operationPrice - downPayment;
    const auto months = static_cast<double>(installmentObj.numberOfMonths);
    // This is simple interest, not compound. For a price of 100000, a down payment of 20000, 12
    // months and 0.015, 80000 * 1.18 = 94400, divided by 12 is 7866.67, which rounds up to 7867.
    const double grown = financed * (1.0 + installmentObj.interestPerMonth * months);
    return NumberText::groupedWhole(std::ceil(grown / months));
}

std::string InstallmentCalculationsNEW::applyAdminEquation() {
    // Any equation other than equation1 is computed with the second formula.
    const double fee = installmentObj.adminFeesEquation == InstallmentEquation::equation1 ? adminFeesEquationOneCalc()
                                                                                          : adminFeesEquationTwoCalc();
    return NumberText::groupedWhole(fee);
}

double InstallmentCalculationsNEW::adminFeesEquationOneCalc() {
    const double base = operationPrice > installmentObj.adminFeesMaxAmount ? operationPrice - downPayment : operationPrice;
    const auto feeMonths = static_cast<double>(installmentObj.adminFeesMonths);
    const auto months = static_cast<double>(installmentObj.numberOfMonths);
    // For a price of 100000 over a maximum of 50000, the base is the financed 80000. With a rate
    // of 0.05, 12 fee months and 24 months, 0.05 / 12 * 24 = 0.1, giving 8000.
    return ((installmentObj.adminfeesPercentage / feeMonths) * months) * base;
}

double InstallmentCalculationsNEW::adminFeesEquationTwoCalc() {
    // A rate of 0.05 on a financed 80000 gives 4000, whatever the month counts.
    return installmentObj.adminfeesPercentage * (operationPrice - downPayment);
}

}  // namespace quil
