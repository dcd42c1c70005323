#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace sandbox {

// The texts every vertical's provider page builds from its settings the same way.
class ProviderPageTexts {
public:
    // `text` with every `placeholder` replaced by `value`.
    static std::string replaced(std::string text, const std::string& placeholder, const std::string& value);
    // `text` with "{name}", "{id}" and "{number}" (the digits of the id) filled in.
    static std::string filled(const std::string& text, const std::string& id, const std::string& name);
    // The settings' "contacts", each value filled in for the provider.
    static nlohmann::ordered_json contacts(const nlohmann::ordered_json& settings, const std::string& id,
                                           const std::string& name);
};

}  // namespace sandbox
