// Money and counts from the server are decoded and shown as sent: a negative or huge price, cost
// per metre, "start from" amount, interest rate, fee rate, fee cap or month count reaches every
// screen unaltered, and the texts follow the formulas with it, never crashing, looping or
// allocating without bound on the way.
#include "quil/core/NumberText.h"
#include "quil/core/json/JsonCoding.h"
#include "quil/finishing/home/FinishingHomeStrips.h"
#include "quil/finishing/home/FinishingProvider.h"
#include "quil/finishing/provider-page/FinishingDetails.h"
#include "quil/finishing/provider-page/FinishingPackages.h"
#include "quil/finishing/provider-page/services-tab/FinishingServicesViewController.h"
#include "quil/instalments/package-details/PackageDetials.h"
#include "quil/instalments/plans/InstallmentValuesType.h"
#include "quil/instalments/plans/PackagesCell.h"
#include "quil/instalments/plans/SelectedPlanFee.h"
#include "quil/instalments/plans/SubCatCollectionCell.h"
#include "quil/medical/MonthlyPrice.h"
#include "quil/medical/operations/SubCategory.h"
#include "quil/medical/providers/CatMedicalProvider.h"
#include "quil/wedding/package-details/WeddingPackagesDetails.h"
#include "quil/wedding/provider-page/WeddingPackages.h"
#include "quil/wedding/services-tab/WeddingServiceViewController.h"

#include "PackageScreenFixture.h"

#include "platform/uikit/UILabel.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

using Texts = std::vector<std::string>;

// Decodes one record as the client does, then gives the texts the screens make of it.
template <typename Record>
std::function<Texts(const std::string&)> shownAs(Texts (*show)(const Record&)) {
    // The lambda captures a plain function pointer, so every case row holds the same kind of
    // function from JSON text to shown texts, whatever the record type.
    return [show](const std::string& json) -> Texts {
        std::string error;
        const std::optional<Record> record = JsonCoding::decode<Record>(json, error);
        // A failed decode becomes the single text "does not decode", so a case can expect
        // rejection as an ordinary result. The decoder's error message is discarded.
        if (!record) return {"does not decode"};
        return show(*record);
    };
}

// A plan as its cell and the fee label show it for a price of 100000 and a down payment of 20000:
// the month count, the monthly instalment, the fee.
Texts planTexts(const InstallmentValuesType& plan) {
    // A fresh cell per call, loaded after the case's useLanguage.
    auto cell = loadCell<SubCatCollectionCell>();
    cell->configureCellNEW(100000, 20000, plan);
    // The plan is the only entry of the list passed to SelectedPlanFee::text, with 0 as the last
    // argument. An empty result shows as "none", which keeps it apart from an empty string.
    const auto fee = SelectedPlanFee::text(100000, 20000, std::vector<InstallmentValuesType>{plan}, 0);
    return {textOf(cell->numberOfMonth).value_or("none"), textOf(cell->installmentLbl).value_or("none"),
            fee.value_or("none")};
}

// The price text of a package cell.
Texts packageCellPrice(const PackageItem& item) {
    auto cell = loadCell<PackagesCell>();
    cell->configureCell(item);
    // The label is chosen from priceShown: a per-unit item (finishing) shows its price in
    // pPriceLbl, and any other item (wedding) in pServiceLbl, matching the swap the cell tests
    // check.
    const auto& label = item.priceShown == PackageItem::PriceShown::perUnit ? cell->pPriceLbl : cell->pServiceLbl;
    return {textOf(label).value_or("none")};
}

Texts weddingPackageTexts(const WeddingPackages& package) {
    return packageCellPrice(WeddingServiceViewController::packageItemOf(package));
}

Texts finishingPackageTexts(const FinishingPackages& package) {
    return packageCellPrice(FinishingServicesViewController::packageItemOf(package));
}

// Keeps only the string passed to startFrom. The other setters ignore their input, and "none"
// remains if fillProvider never calls startFrom.
class StartFromCard : public FinishingProviderCellProtocol {
public:
    void setRate(const std::string&) override {}
    void setImage(const std::string&) override {}
    void setProviderName(const std::string&) override {}
    void startFrom(const std::string& with) override { text = with; }
    std::string text = "none";
};

Texts finishingCardTexts(const FinishingProvider& provider) {
    StartFromCard card;
    FinishingHomeStrips::fillProvider(card, &provider);
    return {card.text};
}

// The page hands its cost per metre to the services tab as the total it shows and computes with.
Texts finishingProviderCostTexts(const FinishingDetails& details) {
    // A missing cost per metre counts as a total of 0.
    const double total = details.pricePerMeter.value_or(0);
    // The cost text follows the current language, while the fee text does not. For -250000 in
    // Arabic the cost shows Arabic-Indic digits but the fee shows -12,500 in Western digits. The
    // fee uses an equation-2 plan with no down payment.
    return {FinishingServicesViewController::providerCostText(total, L102Language::currentAppleLanguage()),
            SelectedPlanFee::text(total, 0, std::vector{InstallmentValuesType{1, InstallmentEquation::equation2, 12,
                                                                              12, 0, 0, 0.05}},
                                  0)
                .value_or("none")};
}

Texts packageDetailsTexts(const PackageDetials& package) {
    // plainDecimal output is followed directly by the pricing type: -9833 becomes -9833.0m² and
    // 1e20 becomes 1e+20m².
    return {NumberText::plainDecimal(package.pricePerMeter) + package.pricingType};
}

Texts weddingPackageDetailsTexts(const WeddingPackagesDetails& package) {
    // A missing price is shown as 0.
    return {NumberText::plainDecimal(package.price.value_or(0))};
}

Texts operationTexts(const medical::SubCategory& operation) { return {MonthlyPrice::amount(operation.startFrom)}; }

Texts medicalProviderTexts(const CatMedicalProvider& provider) {
    // A missing maxMonth is shown as 0; any sent value, including a negative one, is printed as
    // is.
    return {MonthlyPrice::amount(provider.startFrom), std::to_string(provider.maxMonth.value_or(0))};
}

std::string plan(int equation, const std::string& months, const std::string& feeMonths, const std::string& cap,
                 const std::string& interest, const std::string& feeRate) {
    // Each number is spliced in as raw JSON text, so a case can pass values such as -0.005, 1e308
    // or the int64 limits exactly as the server would send them. Only the equation is formatted
    // from an int.
    return R"({"id": 1, "adminFeesEquation": )" + std::to_string(equation) + R"(, "numberOfMonths": )" + months +
           R"(, "adminFeesMonths": )" + feeMonths + R"(, "adminFeesMaxAmount": )" + cap +
           R"(, "interestPerMonth": )" + interest + R"(, "adminfeesPercentage": )" + feeRate + "}";
}

std::string finishingDetails(const std::string& pricePerMeter) {
    // Fills the other fields of the details record around the chosen cost per metre.
    return R"({"rating": 4, "reviews": 1, "productType": 0, "isFavourite": false, "pricingType": "m²",
        "categoryId": 1, "subCategoryId": 2, "pricePerMeter": )" +
           pricePerMeter + "}";
}

std::string operation(const std::string& startFrom) {
    // A complete operation record in which only startFrom varies.
    return R"({"id": "o", "operationName": "Lasik", "categoryName": "Eyes", "rate": 4, "details": "",
        "isFavourite": false, "owner": {"id": "w", "imageUrl": "i", "name": "n", "type": 1}, "startFrom": )" +
           startFrom + "}";
}

// Each row carries the language to switch to, the JSON record, the function that decodes and shows
// it, and the exact texts expected.
struct ShownCase {
    const char* what;
    const char* language;
    std::string json;
    std::function<Texts(const std::string&)> shown;
    Texts expected;
};

using ServerAmounts = PackageScreenFixture;

// Every plan row shows a price of 100000 with a down payment of 20000, so 80000 is financed, as
// the worked comments assume.
TEST_F(ServerAmounts, NegativeAndHugeOnesAreShownAsSent) {
    const auto plans = shownAs<InstallmentValuesType>(planTexts);
    // The int64 limits, spelled as JSON text, so the month-count rows hit the boundaries exactly.
    // The row with 1e19, past the largest, is expected not to decode.
    const char* const largest = "9223372036854775807";
    const char* const smallest = "-9223372036854775808";
    const ShownCase cases[] = {
        // 80000 * (1 - 0.005 * 12) / 12 = 6266.67; fee 0.05 * 80000.
        {"plan: a negative interest", "en", plan(2, "12", "12", "50000", "-0.005", "0.05"), plans,
         {"12", "6,267 EGP", "4,000"}},
        // 80000 * (1 + 0.015 * -12) / -12 = -5466.67, up to -5466; fee 0.05 / 12 * -12 * 80000.
        {"plan: a negative month count", "en", plan(1, "-12", "12", "50000", "0.015", "0.05"), plans,
         {"-12", "-5,466 EGP", "-4,000"}},
        // 80000 * 1.18 / -12 = -7866.67; the price is above a negative cap: -0.05 / -12 * -12 * 80000.
        {"plan: every number negative", "en", plan(1, "-12", "-12", "-50000", "-0.015", "-0.05"), plans,
         {"-12", "-7,866 EGP", "-4,000"}},
        // 80000 / 2^63 rounds up to 1; the fee's months cancel out.
        {"plan: the largest month counts", "en", plan(1, largest, largest, "50000", "0", "0.05"), plans,
         {largest, "1 EGP", "4,000"}},
        // 80000 * (1 + 0.5 * -2^63) / -2^63 = 40000.
        {"plan: the smallest month counts", "en", plan(1, smallest, smallest, "50000", "0.5", "0.05"), plans,
         {smallest, "40,000 EGP", "4,000"}},
        // An infinite monthly amount shows nothing; the price is not above a huge cap: -1e5 / 12 * 12 * 100000.
        {"plan: huge interest, cap and fee rate", "en", plan(1, "12", "12", "1e20", "1e308", "-1e5"), plans,
         {"12", " EGP", "-10,000,000,000"}},
        {"plan: a month count beyond 64 bits does not decode", "en", plan(1, "1e19", "12", "0", "0", "0"), plans,
         {"does not decode"}},
        {"wedding package", "en", R"({"id": "p", "title": "Gold", "price": -100000})",
         shownAs<WeddingPackages>(weddingPackageTexts), {"-100000.0 EGP"}},
        {"wedding package in Arabic", "ar", R"({"id": "p", "title": "Gold", "price": -100000})",
         shownAs<WeddingPackages>(weddingPackageTexts), {"-١٠٠,٠٠٠ج.م"}},
        {"wedding package, huge", "ar", R"({"id": "p", "title": "Gold", "price": 1e20})",
         shownAs<WeddingPackages>(weddingPackageTexts), {"١٠٠,٠٠٠,٠٠٠,٠٠٠,٠٠٠,٠٠٠,٠٠٠ج.م"}},
        {"wedding package details", "en", R"({"price": -100000})",
         shownAs<WeddingPackagesDetails>(weddingPackageDetailsTexts), {"-100000.0"}},
        {"wedding package details, huge", "en", R"({"price": -1e20})",
         shownAs<WeddingPackagesDetails>(weddingPackageDetailsTexts), {"-1e+20"}},
        {"finishing package", "en", R"({"id": "f", "name": "Walls", "pricePerMeter": -250.5, "pricingType": "m²"})",
         shownAs<FinishingPackages>(finishingPackageTexts), {"-250.5m²"}},
        {"finishing package in Arabic, huge", "ar",
         R"({"id": "f", "name": "Walls", "pricePerMeter": -1e20, "pricingType": "m²"})",
         shownAs<FinishingPackages>(finishingPackageTexts), {"-١٠٠,٠٠٠,٠٠٠,٠٠٠,٠٠٠,٠٠٠,٠٠٠m²"}},
        {"finishing card", "en", R"({"pricePerMeter": -250, "pricingType": "m²"})",
         shownAs<FinishingProvider>(finishingCardTexts), {"-250.0 m²"}},
        {"finishing card, huge", "en", R"({"pricePerMeter": 1e20, "pricingType": "m²"})",
         shownAs<FinishingProvider>(finishingCardTexts), {"1e+20 m²"}},
        // The fee is 0.05 of the total.
        {"finishing provider cost", "ar", finishingDetails("-250000"),
         shownAs<FinishingDetails>(finishingProviderCostTexts), {"-٢٥٠,٠٠٠", "-12,500"}},
        {"finishing provider cost, huge", "en", finishingDetails("1e20"),
         shownAs<FinishingDetails>(finishingProviderCostTexts),
         {"100,000,000,000,000,000,000", "5,000,000,000,000,000,000"}},
        {"instalment package details", "en", R"({"pricePerMeter": -9833, "pricingType": "m²", "packageCategories": []})",
         shownAs<PackageDetials>(packageDetailsTexts), {"-9833.0m²"}},
        {"instalment package details, huge", "en",
         R"({"pricePerMeter": 1e20, "pricingType": "m²", "packageCategories": []})",
         shownAs<PackageDetials>(packageDetailsTexts), {"1e+20m²"}},
        {"operation", "en", operation("-100000"), shownAs<medical::SubCategory>(operationTexts), {"-100,000"}},
        {"operation in Arabic, huge", "ar", operation("1e20"), shownAs<medical::SubCategory>(operationTexts),
         {"١٠٠,٠٠٠,٠٠٠,٠٠٠,٠٠٠,٠٠٠,٠٠٠"}},
        {"medical provider, most months carried", "en", R"({"startFrom": -2500, "id": "m", "maxMonth": -1})",
         shownAs<CatMedicalProvider>(medicalProviderTexts), {"-2,500", "-1"}},
        {"medical provider, huge", "en", R"({"startFrom": -1e20, "id": "m", "maxMonth": )" + std::string(smallest) + "}",
         shownAs<CatMedicalProvider>(medicalProviderTexts), {"-100,000,000,000,000,000,000", smallest}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The language is switched before the record is decoded and shown, so the texts follow the
        // case's strings and digits.
        useLanguage(c.language);
        // The whole list of texts is compared at once, so an extra, missing or reordered text also
        // fails the case.
        EXPECT_EQ(c.shown(c.json), c.expected);
    }
}

}  // namespace
}  // namespace quil
