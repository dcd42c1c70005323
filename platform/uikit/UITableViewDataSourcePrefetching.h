#pragma once

#include "platform/uikit/IndexPath.h"

#include <vector>

namespace quil_platform {

class UITableView;

// Told ahead of time about rows that are about to enter the viewport: the rows of the next
// screenful below it, each once per load of the table's data.
class UITableViewDataSourcePrefetching {
public:
    virtual ~UITableViewDataSourcePrefetching() = default;

    virtual void prefetchRowsAt(UITableView& tableView, const std::vector<IndexPath>& indexPaths) = 0;
};

}  // namespace quil_platform
