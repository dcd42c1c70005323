#pragma once

#include "quil/core/PlatformNames.h"

#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIView.h"

#include <memory>
#include <optional>
#include <vector>

namespace quil {

// The medical screens' switch between their list and the view shown instead of an empty one.
class EmptyState {
public:
    // No list, or an empty one: the empty-state view shows and the table is left as it is.
    // Otherwise the table shows, the empty-state view hides and the table reloads.
    template <typename Item>
    static void showFor(const std::optional<std::vector<Item>>& list, const std::shared_ptr<UITableView>& table,
                        const std::shared_ptr<UIView>& container) {
        showFor(list && !list->empty(), table, container);
    }

    static void showFor(bool hasRows, const std::shared_ptr<UITableView>& table,
                        const std::shared_ptr<UIView>& container);
};

}  // namespace quil
