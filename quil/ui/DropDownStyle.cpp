#include "quil/ui/DropDownStyle.h"

#include "platform/widgets/DropDown.h"
#include "quil/ui/ToolkitColors.h"

namespace quil {

void dropDownStyle(DropDown& dropdown) {
    dropdown.setCornerRadius(10);
    dropdown.setBackgroundColor(UIColor::white());
    dropdown.setSelectionBackgroundColor(ToolkitColors::selectionBlue);
    dropdown.setTextColor(UIColor::black());
    dropdown.setSelectedTextColor(UIColor::white());
    // Left to right in either interface direction.
    dropdown.setSemanticContentAttribute(UISemanticContentAttribute::forceLeftToRight);
    dropdown.setDirection(DropDown::Direction::bottom);
}

}  // namespace quil
