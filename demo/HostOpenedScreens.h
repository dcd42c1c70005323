#pragma once

#include <chrono>
#include <string>

namespace demo {

class DemoHost;

// The library's screens that no screen of the library opens, pushed on the demo's navigation
// controller the way a host application does it:
// - "AllOperationVC": the operations list, created without arguments;
// - "SearchMedicalProviderVC": the medical search results, with the library's own layout, filled
//   with the first page of the medical provider list fetched through the library's client ("...
//   empty": with an empty list), then `showHideEmptyView()` called.
class HostOpenedScreens {
public:
    // How long the search results wait for their list before giving up on it.
    static constexpr std::chrono::milliseconds defaultFetchLimit{30000};

    explicit HostOpenedScreens(DemoHost& host, std::chrono::milliseconds fetchLimit = defaultFetchLimit)
        : host_(host), fetchLimit_(fetchLimit) {}

    // Pushes the screen `command` names; false, with the reason in `error`, for an unknown name or
    // a list that could not be fetched.
    bool open(const std::string& command, std::string& error);

    // The names `open` knows, as `help` lists them.
    static const char* usage();

private:
    bool openSearchResults(bool empty, std::string& error);

    DemoHost& host_;
    std::chrono::milliseconds fetchLimit_;
};

}  // namespace demo
