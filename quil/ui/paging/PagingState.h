#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/paging/PagedListView.h"

#include "platform/foundation/Console.h"

#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace quil {

// The paging rule of every paged list (vertical homes and provider lists): page size 10, first
// page 1; a further page is asked when the last row shows, only while none is loading and the
// current page is below the total pages. A presenter derives from it and keeps its own list.
//
// Beyond the bare rule: a failed further page ends the loading state and takes the page back, so
// showing the last row again retries; a further page that arrives while no list is held is
// dropped and ends the loading state too; inserted rows are the half-open range of the appended
// entries.
class PagingState {
public:
    static constexpr int firstPage = 1;
    static constexpr int defaultPageSize = 10;

    // The page last asked for.
    int currentPage = firstPage;
    // The total of the last successful reply, 0 when it had none.
    int totalPages = 0;
    int pageSize = defaultPageSize;
    // True from the moment a further page is asked for until its reply is handled.
    bool isfeatching = false;
    // Whether a further page that adds nothing to the held list still calls insertNewRows (with
    // no rows) before the loading ends; the car and wedding homes and the car list leave it off.
    bool insertsEmptyPages = false;

    // The screen showed its last row. True when the caller must now ask for page `currentPage`;
    // false when a page is loading or the last page is held (the spinner is then hidden).
    bool loadMore(PagedListView* view);

    // A successful reply: the first page replaces `list`, a further page appends to it. Answers
    // how many entries a further page appended to the held list; nothing for a first page or a
    // further page dropped for want of a list.
    template <typename Item>
    std::optional<std::size_t> pageArrived(std::optional<std::vector<Item>>& list,
                                           std::type_identity_t<std::optional<std::vector<Item>>> data,
                                           std::optional<std::int64_t> replyTotalPages, PagedListView* view);
    // The same for a list that is held from the start, empty until a first page fills it (the
    // medical lists): a first page always replaces it, a further page always appends.
    template <typename Item>
    std::optional<std::size_t> pageArrived(std::vector<Item>& list, std::type_identity_t<std::vector<Item>> data,
                                           std::optional<std::int64_t> replyTotalPages, PagedListView* view);

    // A failed reply. A further page ends its loading state and takes the page back; a failed
    // first page changes nothing here.
    void pageFailed(PagedListView* view);

    // Index paths (row, section 0) of the rows [from, to).
    static std::vector<IndexPath> rowsBetween(std::size_t from, std::size_t to);

private:
    // The entries a list holds; none for a list not held yet.
    template <typename Item>
    static std::vector<Item>* held(std::optional<std::vector<Item>>& list) { return list ? &*list : nullptr; }
    template <typename Item>
    static std::vector<Item>* held(std::vector<Item>& list) { return &list; }

    template <typename List>
    std::optional<std::size_t> arrived(List& list, List data, std::optional<std::int64_t> replyTotalPages,
                                       PagedListView* view);
    template <typename List>
    void firstPageArrived(List& list, List data, PagedListView* view);
    template <typename List>
    std::optional<std::size_t> furtherPageArrived(List& list, List data, PagedListView* view);
    void endFurtherPage(PagedListView* view);
    static int clampedPageCount(std::optional<std::int64_t> total);
};

template <typename Item>
std::optional<std::size_t> PagingState::pageArrived(std::optional<std::vector<Item>>& list,
                                                    std::type_identity_t<std::optional<std::vector<Item>>> data,
                                                    std::optional<std::int64_t> replyTotalPages, PagedListView* view) {
    return arrived(list, std::move(data), replyTotalPages, view);
}

template <typename Item>
std::optional<std::size_t> PagingState::pageArrived(std::vector<Item>& list, std::type_identity_t<std::vector<Item>> data,
                                                    std::optional<std::int64_t> replyTotalPages, PagedListView* view) {
    return arrived(list, std::move(data), replyTotalPages, view);
}

template <typename List>
std::optional<std::size_t> PagingState::arrived(List& list, List data, std::optional<std::int64_t> replyTotalPages,
                                                PagedListView* view) {
    totalPages = clampedPageCount(replyTotalPages);
    if (isfeatching) return furtherPageArrived(list, std::move(data), view);
    firstPageArrived(list, std::move(data), view);
    return std::nullopt;
}

template <typename List>
void PagingState::firstPageArrived(List& list, List data, PagedListView* view) {
    print("FROM DID Load");
    const auto* arrivedEntries = held(data);
    const bool empty = arrivedEntries && arrivedEntries->empty();
    list = std::move(data);
    currentPage = firstPage;
    if (!view) return;
    if (empty) {
        view->noData();
    } else {
        view->success();
    }
}

template <typename List>
std::optional<std::size_t> PagingState::furtherPageArrived(List& list, List data, PagedListView* view) {
    print("FROM LOAD MORE");
    std::optional<std::size_t> appended;
    if (auto* kept = held(list)) {
        const std::size_t oldCount = kept->size();
        if (auto* arrivedEntries = held(data))
            kept->insert(kept->end(), std::make_move_iterator(arrivedEntries->begin()),
                         std::make_move_iterator(arrivedEntries->end()));
        appended = kept->size() - oldCount;
        const auto rows = rowsBetween(oldCount, kept->size());
        if (view && (!rows.empty() || insertsEmptyPages)) view->insertNewRows(rows);
    }
    endFurtherPage(view);
    return appended;
}

}  // namespace quil
