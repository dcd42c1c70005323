/*
 * Builds the text giving how many results lie beyond the pages already shown.
 */
#include "quil/ui/paging/ResultCountText.h"

#include "quil/core/localization/Localized.h"
#include "quil/ui/paging/PagingState.h"

namespace quil {

std::string resultCountText(std::int64_t total, int currentPage) {
    const std::int64_t shown = static_cast<std::int64_t>(currentPage) * PagingState::defaultPageSize;
    // A total equal to shown still takes the count branch and reads "0 " plus the result text.
    if (total < shown) return localized("total.count.no.result");
    return std::to_string(total - shown) + " " + localized("total.count.result");
}

}  // namespace quil
