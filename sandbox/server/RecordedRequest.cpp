/*
 * Looks up values in a recorded request. Headers are matched by name without regard to case. Query
 * and form pairs are decoded again from the stored raw text on every call.
 */
#include "sandbox/server/RecordedRequest.h"

#include "sandbox/server/CaseInsensitive.h"

#include "sandbox/server/FormText.h"

namespace sandbox {

namespace {

// Keys are compared exactly after decoding, and the first pair wins: "a=1&a=2" gives "1".
std::optional<std::string> firstValue(const FormText::Pairs& pairs, std::string_view name) {
    for (const auto& [key, value] : pairs)
        if (key == name) return value;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (equalsIgnoringCase(key, name)) return value;
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> RecordedRequest::queryItems() const { return FormText::decode(query); }

// Decodes the body as form text whatever it holds, so a JSON body just yields pairs of no use.
std::vector<std::pair<std::string, std::string>> RecordedRequest::formFields() const { return FormText::decode(body); }

std::optional<std::string> RecordedRequest::queryValue(std::string_view name) const {
    return firstValue(queryItems(), name);
}

std::optional<std::string> RecordedRequest::formValue(std::string_view name) const {
    return firstValue(formFields(), name);
}

}  // namespace sandbox
