#pragma once

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <string>
#include <vector>

namespace quil {

// What the provider-page tests read of a page: its tabs of one class and the links it opened.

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

}  // namespace quil
