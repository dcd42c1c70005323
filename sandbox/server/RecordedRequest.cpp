#include "sandbox/server/RecordedRequest.h"

#include <algorithm>
#include <cctype>

#include "sandbox/server/FormText.h"

namespace sandbox {

namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<std::string> firstValue(const FormText::Pairs& pairs, std::string_view name) {
    for (const auto& [key, value] : pairs)
        if (key == name) return value;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (equalIgnoringCase(key, name)) return value;
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> RecordedRequest::queryItems() const { return FormText::decode(query); }

std::vector<std::pair<std::string, std::string>> RecordedRequest::formFields() const { return FormText::decode(body); }

std::optional<std::string> RecordedRequest::queryValue(std::string_view name) const {
    return firstValue(queryItems(), name);
}

std::optional<std::string> RecordedRequest::formValue(std::string_view name) const {
    return firstValue(formFields(), name);
}

}  // namespace sandbox
