/*
 * Turns a has-rows flag into the visibility of a medical list's table and its empty-state view,
 * skipping each step whose view is null.
 */
#include "quil/medical/EmptyState.h"

namespace quil {

void EmptyState::showFor(bool hasRows, const std::shared_ptr<UITableView>& table,
                         const std::shared_ptr<UIView>& container) {
    // With no rows, the table's hidden flag is not touched, so the table keeps whatever visibility
    // it had before.
    if (!hasRows) {
        if (container) container->setHidden(false);
        return;
    }
    if (table) table->setHidden(false);
    if (container) container->setHidden(true);
    if (table) table->reloadData();
}

}  // namespace quil
