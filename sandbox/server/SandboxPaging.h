#pragma once

#include "sandbox/server/SandboxReply.h"
#include "sandbox/server/SandboxRequest.h"

#include <optional>
#include <string>
#include <vector>

namespace sandbox {

// The page a list request asks for: "page" from 1 and "pageSize" from 1 to 100 (10 by default).
struct Paging {
    long long page = 1;
    long long pageSize = 10;
};

// The JSON array of the items (JSON texts), in order.
std::string jsonArray(const std::vector<std::string>& items);

// The page asked for; an error reply for a malformed one.
std::optional<SandboxReply> readPaging(const SandboxRequest& request, Paging& paging);
// {"status":true,"totalRecords":..,"totalPages":..,"pageSize":..,"currentPage":..,"data":[..]} with
// the items (JSON texts) of the page; a page past the end is empty.
SandboxReply pagedReply(const std::vector<std::string>& items, const Paging& paging);

}  // namespace sandbox
