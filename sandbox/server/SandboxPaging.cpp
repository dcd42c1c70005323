/*
 * Parses the "page" and "pageSize" query numbers into a Paging, then slices a list of prebuilt
 * JSON item texts into one page and wraps it in a reply with the totals. readPaging must run
 * first, since pagedReply divides by pageSize and relies on it being at least 1.
 */
#include "sandbox/server/SandboxPaging.h"

#include "sandbox/server/QueryNumbers.h"

#include <algorithm>

namespace sandbox {

namespace {

constexpr long long maximumPageSize = 100;

}  // namespace

std::string jsonArray(const std::vector<std::string>& items) {
    std::string text = "[";
    // The items are already JSON, so they are joined verbatim with commas; an empty list gives
    // "[]".
    for (std::size_t index = 0; index < items.size(); ++index) text += (index ? "," : "") + items[index];
    return text + "]";
}

std::optional<SandboxReply> readPaging(const SandboxRequest& request, Paging& paging) {
    std::optional<long long> page;
    std::optional<long long> pageSize;
    if (auto error = readNumber(request, "page", page)) return error;
    if (auto error = readNumber(request, "pageSize", pageSize)) return error;
    paging.page = page.value_or(1);
    paging.pageSize = pageSize.value_or(10);
    if (paging.page < 1) return SandboxReply::invalidField("page starts at 1");
    if (paging.pageSize < 1 || paging.pageSize > maximumPageSize)
        return SandboxReply::invalidField("pageSize must be between 1 and 100");
    return std::nullopt;
}

SandboxReply pagedReply(const std::vector<std::string>& items, const Paging& paging) {
    const auto total = static_cast<long long>(items.size());
    // Ceiling division: 25 items at pageSize 10 give (25 + 9) / 10 = 3 pages, and zero items give
    // 0 pages.
    const long long totalPages = (total + paging.pageSize - 1) / paging.pageSize;
    // Checked before multiplying: a huge page number is simply past the end.
    const long long first = paging.page <= totalPages ? (paging.page - 1) * paging.pageSize : total;
    const long long last = std::min(total, first + paging.pageSize);
    // For a page past the end, first equals total, so the range is empty, and the reply still
    // reports the requested currentPage.
    const std::vector<std::string> page(items.begin() + first, items.begin() + last);
    return SandboxReply::json(R"({"status":true,"totalRecords":)" + std::to_string(total) + R"(,"totalPages":)" +
                              std::to_string(totalPages) + R"(,"pageSize":)" + std::to_string(paging.pageSize) +
                              R"(,"currentPage":)" + std::to_string(paging.page) + R"(,"data":)" +
                              jsonArray(page) + "}");
}

}  // namespace sandbox
