/*
 * Gives each FromPage case its name as text, and an empty string for a value outside the three
 * cases.
 */
#include "quil/core/enums/FromPage.h"

namespace quil {

std::string toString(FromPage value) {
    switch (value) {
        case FromPage::Search: return "Search";
        case FromPage::Filter: return "Filter";
        case FromPage::ViewAll: return "ViewAll";
    }
    return "";
}

}  // namespace quil
