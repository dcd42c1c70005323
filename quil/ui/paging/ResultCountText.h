#pragma once

#include <cstdint>
#include <string>

namespace quil {

// The result-count text of a paged provider list: how many of `total` results lie beyond the
// `currentPage` pages of ten shown so far, "<n> " + the localised "total.count.result", or the
// localised "total.count.no.result" when none do.
std::string resultCountText(std::int64_t total, int currentPage);

}  // namespace quil
