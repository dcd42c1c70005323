#pragma once

#include "quil/instalments/plans/InstallmentValuesType.h"

#include <string>

namespace quil {

// The instalment arithmetic of one plan over a price and a down payment: the monthly instalment
// and the administration fee, each as display text (a whole number grouped in thousands, Western
// digits in every language; "" when the value is not finite, e.g. a plan of 0 months). Made for
// one computation and dropped:
//
//   std::string monthly = InstallmentCalculationsNEW(total, downPayment, plan).calculateInstallment();
//
// Nothing is checked: a negative price, a down payment above the price and a plan of 0 months
// are all computed with plain double arithmetic. The financed amount is price - down payment.
class InstallmentCalculationsNEW {
public:
    InstallmentCalculationsNEW(double operationPrice, double downPayment, InstallmentValuesType installmentObj);
    virtual ~InstallmentCalculationsNEW() = default;

    // ceil(financed * (1 + interestPerMonth * months) / months), as text.
    virtual std::string calculateInstallment();
    // The fee by the plan's equation, rounded to the nearest whole number (ties to even), as text.
    virtual std::string applyAdminEquation();
    // equation1: adminfeesPercentage / adminFeesMonths * months * base, where the base is the
    // financed amount when the price is strictly above adminFeesMaxAmount, else the whole price.
    virtual double adminFeesEquationOneCalc();

private:
    // equation2: adminfeesPercentage * financed.
    virtual double adminFeesEquationTwoCalc();

    double operationPrice;
    double downPayment;
    InstallmentValuesType installmentObj;
};

}  // namespace quil
