/*
 * Tells whether a cell shows itself as chosen by the colour of its panel. A PackagesCell counts as
 * chosen when its mainView's background is packageOrange, and a SubCatCollectionCell when it is
 * planBlue. Any other view is never chosen.
 */
#include "demo/ChosenCells.h"

#include "quil/instalments/plans/PackagesCell.h"
#include "quil/instalments/plans/PlanCellColors.h"
#include "quil/instalments/plans/SubCatCollectionCell.h"
#include "quil/ui/ViewDesignable.h"

#include <memory>

namespace demo {

namespace {

bool hasBackground(const std::weak_ptr<quil::ViewDesignable>& panel, const quil_platform::UIColor& colour) {
    // The panel is held weakly, so a panel that is already gone reads as not chosen.
    const auto shown = panel.lock();
    return shown && shown->backgroundColor() == colour;
}

}  // namespace

bool ChosenCells::isChosen(const quil_platform::UIView& cell) {
    if (const auto* package = dynamic_cast<const quil::PackagesCell*>(&cell))
        return hasBackground(package->mainView, quil::PlanCellColors::packageOrange);
    if (const auto* plan = dynamic_cast<const quil::SubCatCollectionCell*>(&cell))
        return hasBackground(plan->mainView, quil::PlanCellColors::planBlue);
    return false;
}

}  // namespace demo
