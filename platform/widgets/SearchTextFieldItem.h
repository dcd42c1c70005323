#pragma once

#include <string>

namespace quil_platform {

// One suggestion of a SearchTextField.
struct SearchTextFieldItem {
    std::string title;

    explicit SearchTextFieldItem(std::string title) : title(std::move(title)) {}
    bool operator==(const SearchTextFieldItem&) const = default;
};

}  // namespace quil_platform
