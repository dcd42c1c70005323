/*
 * Holds the non-template steps of the paging rule: loadMore starts a further page, pageFailed
 * takes one back, and both end by showing or hiding the footer spinner through the view when one
 * is given.
 */
#include "quil/ui/paging/PagingState.h"

#include <limits>

namespace quil {

bool PagingState::loadMore(PagedListView* view) {
    // For example, page 2 of 3 with nothing loading moves to page 3 and returns true; page 3 of 3
    // returns false.
    if (!isfeatching && currentPage < totalPages) {
        isfeatching = true;
        ++currentPage;
        if (view) view->loadMoreSpinner();
        return true;
    }
    if (view) view->loadmoreHideSpinner();
    return false;
}

void PagingState::pageFailed(PagedListView* view) {
    // A failed first page never set the flag, so the page is not taken back.
    if (!isfeatching) return;
    --currentPage;
    endFurtherPage(view);
}

void PagingState::endFurtherPage(PagedListView* view) {
    isfeatching = false;
    if (view) view->loadmoreHideSpinner();
}

std::vector<IndexPath> PagingState::rowsBetween(std::size_t from, std::size_t to) {
    std::vector<IndexPath> rows;
    // When to is not above from, the vector stays empty.
    if (to > from) rows.reserve(to - from);
    for (std::size_t row = from; row < to; ++row) rows.push_back(IndexPath::forRow(static_cast<int>(row)));
    return rows;
}

// A page count beyond int is no count a list can reach; negative ones mean none.
int PagingState::clampedPageCount(std::optional<std::int64_t> total) {
    if (!total || *total < 0) return 0;
    return *total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(*total);
}

}  // namespace quil
