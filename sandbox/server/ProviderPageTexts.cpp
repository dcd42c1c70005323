/*
 * Fills provider page texts from the settings. replaced substitutes every occurrence of a
 * placeholder. filled applies it for "{name}", "{id}" and "{number}" in that order. contacts
 * builds each settings contact with its value filled in and its type copied unchanged.
 */
#include "sandbox/server/ProviderPageTexts.h"

#include <algorithm>
#include <iterator>

#include <nlohmann/json.hpp>

namespace sandbox {

namespace {

std::string digitsOf(const std::string& text) {
    std::string digits;
    // Keeps only ASCII digits: "p-12" gives "12".
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

}  // namespace

std::string ProviderPageTexts::replaced(std::string text, const std::string& placeholder, const std::string& value) {
    // The search resumes after the inserted value, so text inside the value is never replaced
    // again: replacing " " with "+" turns "a b c" into "a+b+c".
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

std::string ProviderPageTexts::filled(const std::string& text, const std::string& id, const std::string& name) {
    // The passes run in order, so a name that contains "{id}" has it filled by the second pass.
    return replaced(replaced(replaced(text, "{name}", name), "{id}", id), "{number}", digitsOf(id));
}

nlohmann::ordered_json ProviderPageTexts::contacts(const nlohmann::ordered_json& settings, const std::string& id,
                                                   const std::string& name) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& contact : settings.at("contacts"))
        list.push_back({{"value", filled(contact.at("value").get<std::string>(), id, name)}, {"type", contact.at("type")}});
    return list;
}

}  // namespace sandbox
