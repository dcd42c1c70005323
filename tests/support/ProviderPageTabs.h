#pragma once

#include "quil/core/records/ServiceBranch.h"

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quil {

// What the provider-page tests read of a page (its tabs of one class, the links it opened) and the
// branches they give its tabs.

// The page's tabs of class `Tab`, oldest first.
template <typename Tab>
std::vector<std::shared_ptr<Tab>> tabs(const quil_platform::UIViewController& page) {
    std::vector<std::shared_ptr<Tab>> found;
    for (const auto& child : page.children())
        if (auto tab = std::dynamic_pointer_cast<Tab>(child)) found.push_back(tab);
    return found;
}

// The links handed to the system so far, in order.
inline std::vector<std::string> openedLinks() {
    std::vector<std::string> links;
    for (const auto& opened : quil_platform::UIApplication::shared().openedURLs())
        links.push_back(opened.url.absoluteString());
    return links;
}

// A branch with these names and link.
inline ServiceBranch branch(std::optional<std::string> name, std::optional<std::string> area,
                            std::optional<std::string> url) {
    ServiceBranch made;
    made.name = std::move(name);
    made.areaName = std::move(area);
    made.url = std::move(url);
    return made;
}

}  // namespace quil
