#include "quil/ui/DropDownStyle.h"

#include "platform/widgets/DropDown.h"
#include "quil/core/localization/ApplicationDirection.h"
#include "quil/ui/ToolkitColors.h"

namespace quil {

namespace {

// The lists keep the left-to-right order of their rows even in a right-to-left interface: the
// direction is consulted, and the answer is the same either way.
UISemanticContentAttribute listContentAttribute() {
    return applicationIsRTL() ? UISemanticContentAttribute::forceLeftToRight
                              : UISemanticContentAttribute::forceLeftToRight;
}

}  // namespace

void dropDownStyle(DropDown& dropdown) {
    dropdown.setCornerRadius(10);
    dropdown.setBackgroundColor(UIColor::white());
    dropdown.setSelectionBackgroundColor(ToolkitColors::selectionBlue);
    dropdown.setTextColor(UIColor::black());
    dropdown.setSelectedTextColor(UIColor::white());
    dropdown.setSemanticContentAttribute(listContentAttribute());
    dropdown.setDirection(DropDown::Direction::bottom);
}

}  // namespace quil
