#pragma once

// What the tests of a provider page's services tab with the instalment calculator (car,
// finishing) do: answer the plan request as a case needs, show the tab on its own, and read the
// calculator's fields, fee, cap and plan cells. Header-only: include it by path.

#include "quil/instalments/plans/PlanCellColors.h"
#include "quil/instalments/plans/SubCatCollectionCell.h"
#include "quil/ui/TextFieldDesignable.h"
#include "quil/ui/ViewDesignable.h"

#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UILabel.h"
#include "platform/widgets/FormTextField.h"
#include "platform/widgets/InputValidator.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// What the plan request gets: the sandbox's plans, or another reply.
enum class Plans { sandbox, emptyList, failure, withoutList, notYet };

// One run of the calculator: what is typed and tapped, and what it shows.
struct CalculatorCase {
    const char* what;
    const char* language;
    Plans plans;
    const char* total;
    const char* down;
    std::optional<int> tapped;
    const char* fee;
    bool downEnabled;
    std::optional<double> maximum;
    const char* downShown;
    std::vector<std::string> monthly;
};

// `PageFixture` is the vertical's ProviderPageFixture, `Tab` its services tab.
template <typename PageFixture, typename Tab>
class ServicesTabFixture : public PageFixture {
protected:
    static constexpr const char* plansPath = "/Installments";

    // Pushes `made` (its inputs set as the page sets them) once the plan request is scripted,
    // and waits for the plans, or for the reply that brings none.
    void show(std::shared_ptr<Tab> made, Plans plans) {
        using sandbox::ScriptedReply;
        if (plans == Plans::emptyList)
            this->server.scriptNextReply(plansPath, ScriptedReply::reply(200, R"({"status": true, "data": []})"));
        if (plans == Plans::failure)
            this->server.scriptNextReply(plansPath, ScriptedReply::reply(500, R"({"status": false})"));
        if (plans == Plans::withoutList)
            this->server.scriptNextReply(plansPath, ScriptedReply::reply(200, R"({"status": true})"));
        tab = std::move(made);
        this->nav->pushViewController(tab, false);
        if (plans == Plans::sandbox) {
            ASSERT_TRUE(this->runUntil([&] { return tab->installmentPlans.has_value(); }));
        }
        if (plans != Plans::sandbox && plans != Plans::notYet) this->drainRequestsAndImages();
    }

    std::shared_ptr<FormTextField> downPayment() { return tab->downPaymentTextField.lock(); }
    std::shared_ptr<TextFieldDesignable> total() { return tab->totalAmountTxt.lock(); }
    std::string fee() { return tab->adminFeesLbl.lock()->text().value_or(""); }

    template <typename Cell>
    std::shared_ptr<Cell> cell(const std::weak_ptr<UICollectionView>& collection, int item) {
        auto view = collection.lock();
        view->layoutIfNeeded();
        return std::dynamic_pointer_cast<Cell>(view->cellForItem(IndexPath::forItem(item)));
    }

    std::shared_ptr<SubCatCollectionCell> plan(int item) { return cell<SubCatCollectionCell>(tab->installmentCV, item); }

    // The monthly texts of the visible plan cells, in item order.
    std::vector<std::string> monthly() {
        std::vector<std::string> texts;
        auto plans = tab->installmentCV.lock();
        plans->layoutIfNeeded();
        for (int item = 0; item < plans->numberOfItems(0); ++item)
            if (auto shown = plan(item)) texts.push_back(shown->installmentLbl.lock()->text().value_or(""));
        return texts;
    }

    // The down payment's cap.
    std::optional<double> maximum() {
        auto validator = inputValidator(*downPayment());
        return validator ? validator->validation().maximumValue : std::nullopt;
    }

    bool planHighlighted(int item) {
        return plan(item)->mainView.lock()->backgroundColor() == PlanCellColors::planBlue;
    }

    // On the tab just opened in `c.language` with `c.plans`: types and taps as `c` says, checks
    // what the calculator shows, and closes the tab.
    void expectCalculates(const CalculatorCase& c) {
        tab->adminFeesLbl.lock()->setText("-");
        total()->simulateTyping(c.total);
        downPayment()->simulateTyping(c.down);
        if (c.tapped) tab->installmentCV.lock()->simulateSelectItem(IndexPath::forItem(*c.tapped));
        EXPECT_EQ(fee(), c.fee);
        EXPECT_EQ(downPayment()->isEnabled(), c.downEnabled);
        EXPECT_EQ(maximum(), c.maximum);
        EXPECT_EQ(downPayment()->text(), c.downShown);
        EXPECT_EQ(monthly(), c.monthly);
        this->nav->popViewController(false);
        this->drainRequestsAndImages();
    }

    std::shared_ptr<Tab> tab;
};

}  // namespace quil
