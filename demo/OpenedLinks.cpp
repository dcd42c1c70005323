/*
 * Turns the application's record of opened URLs into "open <url>" lines, counting those already
 * returned so each call yields only newer ones.
 */
#include "demo/OpenedLinks.h"

#include "platform/uikit/UIApplication.h"

namespace demo {

std::vector<std::string> OpenedLinks::takeNewLines() {
    const auto& opened = quil_platform::UIApplication::shared().openedURLs();
    std::vector<std::string> lines;
    if (seen_ > opened.size()) seen_ = 0;  // the record was cleared
    for (; seen_ < opened.size(); ++seen_) lines.push_back("open " + opened[seen_].url.absoluteString());
    return lines;
}

}  // namespace demo
