#include "sandbox/server/SubCategoryRoutes.h"

#include <charconv>
#include <optional>

#include <nlohmann/json.hpp>

namespace sandbox {

namespace {

std::string listReply(const nlohmann::ordered_json& list) {
    return nlohmann::ordered_json{{"status", true}, {"data", list}}.dump();
}

SandboxReply badParameter(const std::string& message) {
    const nlohmann::json body = {{"status", false},
                                 {"message", message},
                                 {"errors", nlohmann::json::array({{{"code", 1}, {"error", message}}})}};
    return SandboxReply::json(body.dump(), 400);
}

std::optional<long long> integerValue(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

SubCategoryRoutes::SubCategoryRoutes(const SandboxData& data) : emptyReply_(listReply(nlohmann::ordered_json::array())) {
    const auto lists = nlohmann::ordered_json::parse(data.readFile("sub-categories.json"));
    for (const auto& [key, list] : lists.items()) {
        if (const auto id = integerValue(key)) replies_[*id] = listReply(list);
    }
}

void SubCategoryRoutes::addTo(RouteTable& table) const {
    table.get("QuilCategories/categories", [this](const SandboxRequest& request) { return subCategories(request); });
}

SandboxReply SubCategoryRoutes::subCategories(const SandboxRequest& request) const {
    const auto raw = request.queryValue("maincategoryId");
    if (!raw || raw->empty()) return badParameter("maincategoryId is required");
    const auto id = integerValue(*raw);
    if (!id) return badParameter("maincategoryId must be a number");
    const auto found = replies_.find(*id);
    return SandboxReply::json(found == replies_.end() ? emptyReply_ : found->second);
}

}  // namespace sandbox
