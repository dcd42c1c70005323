#pragma once

#include "quil/core/PlatformNames.h"
#include "platform/uikit/IndexPath.h"

#include <vector>

namespace quil {

// What the paging rule tells a screen that shows a paged list. Each screen's own view protocol
// derives from it, so the presenters can hand their screen to the shared rule.
class PagedListView {
public:
    virtual ~PagedListView() = default;

    // A first page with entries (or without a list) arrived.
    virtual void success() = 0;
    // A first page arrived with an empty list.
    virtual void noData() = 0;
    virtual void loadMoreSpinner() = 0;
    virtual void loadmoreHideSpinner() = 0;
    // Rows of section 0 that a further page appended, in ascending order.
    virtual void insertNewRows(const std::vector<IndexPath>& at) = 0;
};

}  // namespace quil
