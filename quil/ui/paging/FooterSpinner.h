#pragma once

#include "quil/core/PlatformNames.h"
namespace quil {

// The spinner that a paged table shows below its last row while a further page loads.

// A new started grey spinner, 44 points high and as wide as the table, as the table's shown footer.
void showFooterSpinner(UITableView& table);
// Hides the table's footer when there is one and gives `screenView` its touches back.
void hideFooterSpinner(UITableView& table, UIView& screenView);

}  // namespace quil
